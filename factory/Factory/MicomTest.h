#pragma once

#include "platform/Types.h"

namespace factory {

enum class MicomResult { Unreadable, Blank, NotBlank };

// A device must leave the line without a PIN.
MicomResult IsPinRecordBlank();

// What the operator is told; empty for nothing. The capitals of a success tell how many parts the first word
// of the navigation's Info.txt has.
CStringView MicomVerdict(MicomResult result, ByteView info);

}
