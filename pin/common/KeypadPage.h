#pragma once

#include "appkit/BrowserWnd.h"
#include "appkit/Language.h"
#include "pin/common/PinRules.h"

namespace pin {

inline constexpr CStringView kSkinFolder = u"\\ResidentFlash\\System\\Protection";

BrowserButton WideOkButton(int firstImage, int focusKey);

// The ids of the first of each button's three pictures. The digits follow each other from 1 to 9, and then 0.
struct KeypadImages {
    int background;
    int erase;
    int one;
    int ok;
};

// The buttons that all keypads have, each at its own place in the focus order and delete last.
BrowserLayout KeypadLayout(CBrowserPainter& painter, const KeypadImages& images);

// The ten digits with the prompt and the echo: the page on which a new code is typed.
class NewCodePage : public CBrowserWnd {
public:
    enum Label { kTitle, kPrompt, kTriesCaption, kTries, kEcho, kClock };

    void Build(CWnd& frame, UINT id, BrowserLayout layout);
    void ShowEntry(const CPinRules& rules, const CLanguageTexts& texts);

    // The arrow keys move the focus as the buttons lie.
    void OnKey(UINT key);

private:
    bool m_bHasBack = false;
};

// The page on which a code is checked also counts the tries, and greys its OK until a button is used.
class PinKeypadPage : public NewCodePage {
public:
    void ShowTries(int tries, const CLanguageTexts& texts);
    void GreyOk(bool grey);
};

}
