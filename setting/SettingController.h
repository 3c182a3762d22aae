#pragma once

#include "appkit/Language.h"
#include "appkit/Status.h"
#include "setting/MenuPage.h"
#include "setting/Popups.h"
#include "setting/ProductInfoPage.h"
#include "setting/SettingsModel.h"
#include "setting/SubmenuPage.h"

namespace setting {

// Owns the pages and what they share, and keeps one of them in front.
class CSettingController {
public:
    struct Pages {
        MenuPage menu;
        SubmenuPage group;
        OptionListPage options;
        ProductInfoPage product;
        ConfirmPage question;
        MessagePage message;
    };

    explicit CSettingController(CWnd& frame);
    CSettingController(const CSettingController&) = delete;
    ~CSettingController();

    // Every message of the frame passes here first.
    void Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    void ShowScreen(CPage& page);
    void UpdateBattery();
    void UpdateClock();

    void SetBrightnessLevel(int level);
    void ApplyDayNightBrightness(bool reload);

    // True within two seconds of the last time that it was false.
    bool IsKeyDebounced();
    void CloseUnlessDebounced();

    CBrowserPainter& Painter() { return m_painter; }
    const CLanguageTexts& Texts() const { return m_texts; }
    CSettingsModel& Model() { return m_model; }

    Pages pages;

private:
    std::array<CPage*, 4> FullScreens() { return {&pages.menu, &pages.group, &pages.options, &pages.product}; }
    void OnKey(UINT key);
    void OnTouchSensor(bool up, WPARAM slider, LPARAM steps);

    CWnd& m_frame;
    CSkinPainter m_painter;
    CLanguageTexts m_texts = LoadLanguageTexts();
    CSettingsModel m_model;
    CBatteryGauge m_battery{0};
    CPage* m_front = &pages.menu;
    std::optional<DWORD> m_lastKey;
    bool m_bPreviewsBacklight = false;
};

}
