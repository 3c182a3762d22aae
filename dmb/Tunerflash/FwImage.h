#pragma once

#include "platform/Types.h"

#include <functional>

namespace tunerflash {

// The firmware, whole or not at all. A file that is merely missing is no error worth a text of its own.
struct FwImage {
    Bytes bytes;
    CStringView error;
};

FwImage ReadImage(CStringView path, const std::function<void(int percent)>& progress);

}
