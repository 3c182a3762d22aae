#pragma once

#include "platform/Types.h"

#include <fmt/core.h>

namespace formatting {

template <class T>
using Narrowed = std::conditional_t<std::is_convertible_v<const T&, CStringView>, std::string, const T&>;

template <class T>
Narrowed<T> Narrow(const T& argument)
{
    if constexpr (std::is_convertible_v<const T&, CStringView>)
        return ToUtf8(argument);
    else
        return argument;
}

template <class... Arguments>
using Pattern = fmt::format_string<Narrowed<Arguments>...>;

}

// fmt's patterns, checked when compiled, with wide texts in and out: Format("{}: {:02}", label, minute).
template <class... Arguments>
CString Format(formatting::Pattern<Arguments...> pattern, const Arguments&... arguments)
{
    return ToUtf16(fmt::format(pattern, formatting::Narrow(arguments)...));
}
