#pragma once

#include "host/kernel/Errors.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace host {

// A decimal or 0x number within bounds, as the command line and the board's lines take them. Here alone, so
// that `korvel ctl` can check a command's numbers without a device.
inline std::int64_t ParseNumber(std::string_view text, std::int64_t least, std::int64_t most)
{
    const bool hex = text.starts_with("0x");
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin() + (hex ? 2 : 0), text.end(), number, hex ? 16 : 10);
    if (error != std::errc() || end != text.end() || number < least || number > most)
        throw Refusal("'{}' is not a number from {} to {}", text, least, most);
    return number;
}

}
