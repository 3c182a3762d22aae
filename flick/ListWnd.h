#pragma once

#include "flick/ListView.h"
#include "flick/VideoScanner.h"

namespace flick {

// The start screen: the videos on the card and the stick, five at a time.
class CListWnd : public CWnd {
public:
    // Where its buttons lead.
    struct Actions {
        std::function<void(const VideoRecord&)> play;
        std::function<void()> openAvIn;
        std::function<void()> exit;
    };

    explicit CListWnd(Actions actions) : m_actions(std::move(actions)) {}

    bool Create(CWnd& parent) { return CWnd::Create(u"ListWnd", WS_CHILD, kScreen, &parent, 1013); }
    void Show();
    // In the title, until the player ends: the levels could not be saved.
    void TellNotSaved();
    void Hide();
    bool IsShown() const { return m_bShown; }

private:
    bool OnCreate() override;
    void OnPaint(CDC&) override { m_view.Paint(); }
    void OnTimer(UINT id) override;
    void OnKeyDown(UINT key, LPARAM flags) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

    void Rescan();
    void SetVideos(VideoList videos);
    void DoCommand(int id, CPoint point = {});
    void PlaySelected();
    void MoveSelection(int rows);
    void MoveFocus(int step);

    Actions m_actions;
    bool m_bShown = false;
    ListScreen m_screen;
    CListView m_view{*this, m_screen};
    CVideoScanner m_scanner{*this};
};

}
