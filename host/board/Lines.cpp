#include "host/board/Lines.h"

#include <fmt/format.h>

namespace host {

void Lines::Add(const std::string& name, Getter get, Setter set)
{
    m_lines[name] = {std::move(get), std::move(set)};
}

void Lines::AddReading(const std::string& name, std::function<std::int64_t()> get)
{
    Add(name, [get = std::move(get)] { return std::to_string(get()); });
}

void Lines::AddNumber(const std::string& name, int& value, int least, int most, const Action& changed)
{
    Add(
        name, [&value] { return std::to_string(value); },
        [&value, least, most, changed](const std::string& text) {
            value = static_cast<int>(ParseNumber(text, least, most));
            if (changed)
                changed();
        });
}

void Lines::AddSwitch(const std::string& name, bool& value, const Action& changed)
{
    AddChoice(name, value, {"0", "1"}, changed);
}

void Lines::AddHealth(const std::string& name, Health& health, const Action& changed)
{
    AddChoice(name, health, {"ok", "silent", "absent"}, changed);
}

std::string Lines::Get(const std::string& name) const
{
    const Line& line = Find(name, Use::Read);
    if (!line.get)
        throw Refusal("{} can only be set", name);
    return line.get();
}

void Lines::Set(const std::string& name, const std::string& value) const
{
    const Line& line = Find(name, Use::Set);
    if (!line.set)
        throw Refusal("{} is a reading and cannot be set", name);
    line.set(value);
}

std::vector<std::string> Lines::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, line] : m_lines)
        names.push_back(name);
    return names;
}

std::size_t Lines::IndexOf(const std::string& word, const std::vector<std::string>& words)
{
    const auto found = std::ranges::find(words, word);
    if (found == words.end())
        throw Refusal("'{}' is not one of {}", word, fmt::join(words, ", "));
    return found - words.begin();
}

// A name that is not there is answered with those that would do, for a newcomer cannot yet ask a device for them.
const Lines::Line& Lines::Find(const std::string& name, Use use) const
{
    const auto found = m_lines.find(name);
    if (found != m_lines.end())
        return found->second;
    std::vector<std::string> names;
    for (const auto& [other, line] : m_lines)
        if (use == Use::Set ? static_cast<bool>(line.set) : static_cast<bool>(line.get))
            names.push_back(other);
    throw Refusal("the board has no line '{}'; those that can be {} are {}", name, use == Use::Set ? "set" : "read",
                  fmt::join(names, ", "));
}

}
