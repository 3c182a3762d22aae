#pragma once

#include "appkit/Skin.h"
#include "platform/Dialog.h"

namespace lowcell {

// The notice's own line breaks are dropped, and a colon ends a paragraph.
CString RewriteNotice(CStringView text);

// An outside program starts it, finds it by its caption, and makes it close or beep with WM_TIMER 1 or 2.
class CLowBatteryDlg : public CDialog {
private:
    void OnInitDialog() override;
    void OnPaint(CDC& dc) override { dc.BitBlt({}, m_canvas.Bitmap()); }
    void OnTimer(UINT id) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

    void FlashCloseButton(UINT bitmap);

    CMemoryCanvas m_canvas{{365, 208}};
};

}
