#include "host/kernel/Log.h"

#include <algorithm>
#include <fmt/core.h>

namespace host {

void Log::Print(std::string_view text)
{
    constexpr std::size_t kCapacity = 1 << 20;
    std::ranges::remove_copy(text, std::back_inserter(m_text), '\r');
    if (m_text.size() > kCapacity)
        m_text.erase(0, kCapacity / 2);
}

void Log::Note(std::string_view line)
{
    Print(fmt::format("{}[host] {}\n", m_text.empty() || m_text.back() == '\n' ? "" : "\n", line));
}

}
