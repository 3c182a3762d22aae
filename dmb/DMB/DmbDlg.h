#pragma once

#include "appkit/LiveVideo.h"
#include "dmb/DMB/DmbControl.h"
#include "platform/Dialog.h"

namespace dmb {

// The numbers are published as "DMBSMode".
enum class ScreenMode { Small, Medium, Full };

// The television's window: in the screen's top left corner in one of three sizes, or parked off the screen.
class CDmbDlg : public CDialog {
private:
    void OnInitDialog() override;
    void OnDestroy() override;
    void OnPaint(CDC& dc) override;
    void OnTimer(UINT id) override;
    void OnKeyDown(UINT key, LPARAM) override;
    void OnLButtonDown(CPoint point) override;

    void MapMessages();
    void Start();
    void CheckBattery();

    void NextScreenMode();
    void ShowAgain();
    void ShowIn(ScreenMode mode);
    void Hide();
    void Rebuild(const CRect& place);
    void ShowNotice(CStringView text);

    ScreenMode m_mode = ScreenMode::Full;
    std::optional<CEvent> m_closeRequest; // for outside programs, as is the next
    std::optional<CEvent> m_applicationReady;
    CLiveVideo m_video{*this, "DMB"};
    CDmbControl m_control{*this};
};

}
