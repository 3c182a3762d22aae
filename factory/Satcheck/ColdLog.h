#pragma once

#include "platform/File.h"

namespace satcheck {

// A file on the card that tells when a series of cold starts, which the operator makes, began and ended.
class CColdLog {
public:
    bool IsRunning() const { return m_file.has_value(); }
    void ToggleAutoColdLog();

private:
    void Write(const std::string& line) const;

    std::optional<CFile> m_file; // without a card, the series runs with a file that is not open
};

}
