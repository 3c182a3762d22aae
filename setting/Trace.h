#pragma once

#include "platform/Debug.h"

namespace setting {

inline constexpr std::string_view kTraceTag = "Setting/ ";

// One line of the debug output.
template <class... Arguments>
void Trace(formatting::Pattern<Arguments...> pattern, const Arguments&... arguments)
{
    DebugPrint("{}{}\r\n", kTraceTag, Format(pattern, arguments...));
}

}
