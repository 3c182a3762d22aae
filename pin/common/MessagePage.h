#pragma once

#include "appkit/BrowserWnd.h"
#include "appkit/Language.h"
#include "pin/common/PinRules.h"
#include "pin/common/Slots.h"

namespace pin {

// Where the owner asks for the PUK.
extern const CStringView PukRequestAddress;

class MessagePage : public CBrowserWnd {
public:
    static constexpr int kButton = 0;

    struct Parts {
        UINT id;
        int background;
        int firstButtonImage;
        Slot blockedText;
        BrowserNotifications notify;
    };

    void Build(CWnd& frame, CBrowserPainter& painter, const Parts& parts);
    void Tell(Notice notice, const CLanguageTexts& texts);

private:
    CStringView TextOf(Notice notice, const CLanguageTexts& texts) const;

    Slot m_blockedText{};
};

}
