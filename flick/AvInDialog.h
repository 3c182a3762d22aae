#pragma once

#include "appkit/LiveVideo.h"
#include "flick/ButtonGroup.h"
#include "flick/FileBitmapPainter.h"
#include "flick/VideoConfig.h"
#include "platform/Dialog.h"

#include <atomic>

namespace flick {

// The analogue video input, full screen. The music is muted for as long as it shows.
class CAvInDialog : public CDialog {
public:
    // The person's two ways out: back (its key, its button, Enter on the bar) and the front menu key.
    struct Actions {
        std::function<void()> back;
        std::function<void()> exit;
    };

    CAvInDialog(VideoConfig& config, Actions actions);

    // Closes the view and gives the sound back, unless that has been done.
    void Stop();
    // On the bar, which then no longer hides by itself: the levels could not be saved.
    void TellNotSaved();

    // For any thread. The handle is 0 while the view is closed.
    HWND ActiveWindow() const { return m_activeWindow; }
    bool IsActive() const { return m_activeWindow != 0; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int kBack = 1;

    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void OnPaint(CDC& dc) override;
    void OnTimer(UINT id) override;
    void OnKeyDown(UINT key, LPARAM) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnResume();

    void SetUpVideoPort();
    void ShowBar(bool shown);
    void Redraw();
    void ChangeVolume(int step);

    VideoConfig& m_config;
    Actions m_actions;
    std::atomic<HWND> m_activeWindow = 0;
    bool m_bBarShown = false;
    bool m_bNotSaved = false;
    CButtonGroup m_buttons{{{kBack, kBackImage, kLeftButtonArea}}};
    std::optional<CFileBitmapPainter> m_painter; // only while the view is open
    CLiveVideo m_video{*this, "Feedscope"};
};

}
