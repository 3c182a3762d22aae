#pragma once

#include "appkit/BrowserWnd.h"
#include "appkit/Language.h"

namespace localepick {

// The list of languages. Only in set mode does it have a way back.
class LanguagePage : public CBrowserWnd {
public:
    enum Button { kBackButton = 5, kOkButton = 7 };

    void Build(CWnd& frame, CBrowserPainter& painter, const CLanguageTexts& texts, bool setMode);
    void FillLanguageList(const CLanguageTexts& texts, std::optional<int> currentRow);
    void ShowChoice(int row);
    void ShowBattery(int frame);
    void ShowClock(CStringView text);
};

}
