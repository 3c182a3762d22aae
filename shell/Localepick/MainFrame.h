#pragma once

#include "appkit/ScreenFrame.h"
#include "appkit/Status.h"
#include "shell/Localepick/LanguagePage.h"
#include "shell/Localepick/Skin.h"

namespace localepick {

// The choice of a language: at the first start, and from the settings with "/set".
class CMainFrame : public CScreenFrame {
private:
    bool OnCreate() override;
    void OnTimer(UINT id) override;
    void OnKeyDown(UINT key, LPARAM flags) override;

    void MapMessages();
    void BuildConfirmation();
    void Ask(const CString& question);
    void OnListButton(WPARAM button);
    void OnRowChosen(WPARAM row);
    void OnAnswer(WPARAM button);
    void OnSlider(UINT key, WPARAM slider, LPARAM steps);

    CLanguageTexts m_texts = LoadLanguageTexts();
    CSkinPainter m_painter{kSkin};
    CBatteryGauge m_battery{0};
    LanguagePage m_list;
    CBrowserWnd m_confirmation;
    bool m_bSetMode = false;
    bool m_bConfirming = false;
    std::optional<int> m_nSelectedLanguageIndex;
};

}
