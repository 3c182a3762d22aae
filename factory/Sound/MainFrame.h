#pragma once

#include "factory/ButtonTable.h"
#include "factory/Sound/VolumeBar.h"
#include "platform/WinApp.h"

namespace sound {

// The test of the loudspeaker: one of four wave files plays round and round, at a volume that the operator sets.
class CMainFrame : public CFrameWnd {
public:
    CMainFrame();

private:
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(CDC& dc) override;
    void OnKeyDown(UINT key, LPARAM) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

    void SelectTestFile(int row);
    void StepVolume(int percent);
    void OnVolumeTapped();
    void DrawSoundScreen(CDC& dc) const;
    void DrawSoundButton(CDC& dc, const ButtonItem& button) const;

    CBitmapPainter m_painter{*this};
    CButtonTable m_buttons;
    CVolumeBar m_volume;
    int m_nSelected = 0;
};

}
