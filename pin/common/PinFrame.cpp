#include "pin/common/PinFrame.h"

#include "appkit/WaveSound.h"
#include "platform/Format.h"

namespace pin {
namespace {

void Play(Signal signal)
{
    const auto play = [](const char* file, DWORD milliseconds) {
        PlaySoundFor(Format("{}\\{}", kSkinFolder, file), milliseconds, 0x6666);
    };
    switch (signal) {
    case Signal::Accepted: return play("pin1.wav", 600);
    case Signal::Error: return play("critical.wav", 200);
    case Signal::Warning: return play("warning2.wav", 500);
    case Signal::None: return;
    }
}

}

void CPinFrame::Start(UINT keypadButton, UINT newCodeButton, UINT messageButton)
{
    OnMessage(keypadButton, [this](WPARAM button, LPARAM) { OnKeypadButton(m_keypad, button); });
    OnMessage(newCodeButton, [this](WPARAM button, LPARAM) { OnKeypadButton(m_newCode, button); });
    OnMessage(messageButton, [this](WPARAM button, LPARAM) {
        if (button == MessagePage::kButton)
            m_rules.Acknowledge();
        Follow();
    });
    m_page = &PageOfState();
    m_page->BringToTop();
    Follow();
}

void CPinFrame::OnKeyDown(UINT key, LPARAM)
{
    if (m_rules.GetNotice())
        m_message.HandleKey(key);
    else if (m_rules.ChecksCode())
        m_keypad.OnKey(key);
    else if (m_rules.ChoosesCode())
        m_newCode.OnKey(key);
    else
        m_page->HandleKey(key);
}

void CPinFrame::OnKeypadButton(const CBrowserWnd& page, WPARAM button)
{
    // Touches made while a signal sounded arrive after their page has gone.
    if (&page != m_page || m_rules.GetNotice() || button > kBack)
        return;
    m_keypad.GreyOk(false);
    Follow(m_rules.Press(static_cast<int>(button)));
}

void CPinFrame::Follow(Signal signal)
{
    ShowTexts();
    Play(signal);
    if (m_rules.IsFinished())
        PostMessage(WM_CLOSE);
    else
        ShowState();
}

CBrowserWnd& CPinFrame::PageOfState()
{
    return m_rules.ChoosesCode() ? m_newCode : m_keypad;
}

void CPinFrame::ShowTexts()
{
    m_keypad.SetText(NewCodePage::kEcho, {});
    m_newCode.SetText(NewCodePage::kEcho, {});
    m_keypad.ShowTries(m_rules.TriesLeft(), m_texts);
    (m_rules.ChoosesCode() ? m_newCode : m_keypad).ShowEntry(m_rules, m_texts);
}

// The page beneath a message stays in view around it, but takes no touches.
void CPinFrame::ShowState()
{
    const auto notice = m_rules.GetNotice();
    m_page->EnableWindow(!notice);
    if (notice)
        m_message.Tell(*notice, m_texts);
    else
        m_page = &PageOfState();
    (notice ? m_message : *m_page).BringToTop();
}

}
