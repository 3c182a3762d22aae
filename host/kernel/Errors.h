#pragma once

#include <fmt/core.h>
#include <stdexcept>

namespace host {

// Something that was asked of the host cannot be done. The text is one clear line for whoever asked:
// the person at the command line, or the log when it was a program, which is then dropped.
class Refusal : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Refusal(fmt::format_string<Arguments...> text, Arguments&&... arguments)
        : runtime_error(fmt::format(text, std::forward<Arguments>(arguments)...))
    {
    }
};

}
