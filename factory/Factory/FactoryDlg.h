#pragma once

#include "platform/Dialog.h"

namespace factory {

// The production line's menu. In factory mode it takes the main menu's place, and so prepares the device as that does.
class CFactoryDlg : public CDialog {
public:
    CFactoryDlg();

private:
    void OnInitDialog() override;
    void OnDestroy() override;
    void OnPaint(CDC& dc) override;

    // Nothing lies beneath it, so no key closes it.
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override { EndDialog(IDCANCEL); }

    void MapButtons();
    void OnSdUpgrade();
    void OnMicomTest();

    CBitmap m_header;
};

}
