#pragma once

#include "platform/Format.h"

// To the kernel's debug output, which `korvel ctl log` shows. Off the device the text goes nowhere.
void OutputDebugString(CStringView text);

template <class... Arguments>
void DebugPrint(formatting::Pattern<Arguments...> pattern, const Arguments&... arguments)
{
    OutputDebugString(Format(pattern, arguments...));
}
