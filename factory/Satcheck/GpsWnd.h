#pragma once

#include "factory/ButtonTable.h"
#include "factory/Satcheck/ColdLog.h"
#include "factory/Satcheck/GpsView.h"
#include "factory/Satcheck/Link.h"
#include "factory/Satcheck/Starter.h"

namespace satcheck {

// The test of the GPS receiver: takes what the link brings to the screen, and the operator's wishes to the receiver.
class CGpsWnd : public CGpsView {
public:
    CGpsWnd();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OnCreate() override;
    void OnDestroy() override;
    void OnPaint(CDC& dc) override;
    void OnTimer(UINT) override { m_status.CountSecond(); }
    void OnKeyDown(UINT key, LPARAM) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

    void TakeLinkNews();
    void OnLinkNews(const LinkNews& news);
    void OnSentence(std::string_view line);
    void OnGgaReceived();
    void UpdateFixStatus();
    void KillStatusTimers();

    void OnButton(int type);
    void RequestColdStart();
    void OnColdStart();
    void OnViewSatellites();
    void DrawSatcheckButton(CDC& dc, const ButtonItem& button) const;
    CStringView CaptionOf(int type) const;

    CBitmapPainter m_painter{*this};
    CButtonTable m_buttons;
    CReceiver m_receiver;
    CFixStatus m_status;
    CStarter m_starter;
    CColdLog m_coldLog;
    bool m_bEcho = false;
    bool m_bListWasShown = false;
    CGpsLink m_link;
};

}
