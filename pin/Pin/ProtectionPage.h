#pragma once

#include "appkit/BrowserWnd.h"
#include "appkit/Language.h"

namespace pin {

// The main list: the start-up lock, and changing the PIN.
class ProtectionPage : public CBrowserWnd {
public:
    enum Button { kOkButton = 5, kBackButton = 6 };
    enum Label { kTitle = 0, kClock = 2, kAddress = 3 };

    void Build(CWnd& frame, CBrowserPainter& painter, const CLanguageTexts& texts);
    void ShowLock(bool on, const CLanguageTexts& texts);
    void GreyOk(bool grey);
};

}
