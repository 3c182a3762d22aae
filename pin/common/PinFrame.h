#pragma once

#include "appkit/ScreenFrame.h"
#include "pin/common/KeypadPage.h"
#include "pin/common/MessagePage.h"

namespace pin {

// What both programs' frames do: they tell the rules what the user did, and show where the rules then stand.
class CPinFrame : public CScreenFrame {
protected:
    CPinFrame(CPinRules& rules, const SkinTable& skin) : m_painter(skin), m_rules(rules) {}

    void OnKeyDown(UINT key, LPARAM) override;

    // The full screen of the rules' state.
    virtual CBrowserWnd& PageOfState();
    virtual void ShowTexts();

    // Takes the three screens' notifications, in that order, and shows the first state.
    void Start(UINT keypadButton, UINT newCodeButton, UINT messageButton);
    void Follow(Signal signal = Signal::None);

    const CLanguageTexts m_texts = LoadLanguageTexts();
    CSkinPainter m_painter;
    PinKeypadPage m_keypad;
    NewCodePage m_newCode;
    MessagePage m_message;

private:
    void OnKeypadButton(const CBrowserWnd& page, WPARAM button);
    void ShowState();

    CPinRules& m_rules;
    CBrowserWnd* m_page = nullptr; // in front, or beneath the message
};

class CPinApp : public CWinApp {
public:
    CPinApp(CStringView name, CPinFrame& frame) : CWinApp(name), m_frame(frame) {}

private:
    bool InitInstance() override { return m_frame.LoadFrame(); }

    CPinFrame& m_frame;
};

}
