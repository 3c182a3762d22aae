#pragma once

#include "platform/Types.h"

// The traffic receiver's language of 9-bit words: below 0x100 data, from there on control words.

using TmcWords = std::vector<WORD>;

inline constexpr WORD kTmcCommandStart = 0x174;
inline constexpr WORD kTmcReplyStart = 0x17C;
inline constexpr WORD kTmcBaudStart = 0x180;
inline constexpr WORD kTmcFrameEnd = 0x14F;

TmcWords CMD_TmcControl(bool a, bool b);
TmcWords CMD_ScanOn();
TmcWords CMD_ScanContinue();
TmcWords CMD_ScanStop();

struct TmcFrame {
    enum class Kind { Other, BaudRequest, BaudFrame, HardwareOff, HardwareOk, TrafficData };

    Kind kind = Kind::Other;
    DWORD firstBytes = 0;
    DWORD lastBytes = 0;
};

// Cuts the words from the module into frames.
class CTmcFramer {
public:
    struct Step {
        bool echo = false;
        TmcFrame frame;
    };

    Step Take(WORD word, bool baudChanged);

private:
    TmcWords m_words;
    bool m_bInFrame = false;
    bool m_bEchoed = true;
};
