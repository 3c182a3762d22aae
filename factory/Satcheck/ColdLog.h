#pragma once

#include "platform/File.h"

namespace satcheck {

// A file on the card that tells when a series of cold starts, which the operator makes, began and ended.
class CColdLog {
public:
    bool IsRunning() const { return m_file.has_value(); }
    // Since the series began: a card is in, but did not take all of its lines.
    bool HasFailed() const { return m_bFailed; }
    void ToggleAutoColdLog();

private:
    void Write(const std::string& line);

    std::optional<CFile> m_file; // without a card, the series runs with a file that is not open
    bool m_bFailed = false;
};

}
