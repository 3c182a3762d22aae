#pragma once

#include <string>

namespace host {

// The kernel's debug output: what the programs print, and the host's own notes. Only the recent past is kept.
class Log {
public:
    void Print(std::string_view text);
    void Note(std::string_view line);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

}
