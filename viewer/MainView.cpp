#include "viewer/MainView.h"

#include "viewer/Messages.h"

namespace viewer {
namespace {

struct Arrow {
    MainItem item;
    CRect rect;
    UINT message;
};

constexpr Arrow kArrows[] = {{MainItem::Up, {72, 90, 106, 124}, UM_VIEWER_PREV_FOLDER},
                             {MainItem::Down, {72, 188, 106, 222}, UM_VIEWER_NEXT_FOLDER},
                             {MainItem::Left, {21, 134, 55, 168}, UM_VIEWER_PREV_PICTURE},
                             {MainItem::Right, {115, 134, 149, 168}, UM_VIEWER_NEXT_PICTURE}};

constexpr CRect kPreviewArea = kPreviewRect.Deflated(-1, -1);
constexpr CRect kScrollBarArea{453, 27, 480, 228};
constexpr CRect kPreviousCorner{0, 216, 73, 272};
constexpr CRect kNextCorner{407, 216, 480, 272};

UINT FullScreenRequestAt(CPoint point)
{
    return kPreviousCorner.PtInRect(point) ? UM_VIEWER_PREV_PICTURE
           : kNextCorner.PtInRect(point)   ? UM_VIEWER_NEXT_PICTURE
                                           : UM_VIEWER_SHOW_MAIN;
}

}

bool CMainView::Create(CWnd& frame)
{
    OnMessage(UM_VIEWER_STORAGE, [&frame](WPARAM event, LPARAM) {
        if (IsRemoval(event))
            frame.PostMessage(WM_DEVICECHANGE, event);
    });
    return CWnd::Create(u"MainView", WS_CHILD | WS_VISIBLE, kScreen, &frame, kViewId);
}

void CMainView::Compose(const CRect& area)
{
    CDC dc(m_composition);
    dc.IntersectClipRect(area);
    m_scene.Draw(dc, m_skin);
    CClientDC(*this).BitBlt(area, m_composition, area.TopLeft());
}

void CMainView::OnLButtonDown(CPoint point)
{
    if (m_scene.page == Page::Main)
        PressArrow(point);
    else if ((m_scene.page == Page::Folders || m_scene.page == Page::Files) && kScrollBarArea.PtInRect(point))
        PressScrollBar(point);
}

void CMainView::OnLButtonUp(CPoint point)
{
    if (m_scene.page == Page::FullScreen)
        GetParent()->PostMessage(FullScreenRequestAt(point));
    else if (m_scene.page == Page::Main && kPreviewArea.PtInRect(point))
        GetParent()->PostMessage(UM_VIEWER_FULL_SCREEN);
    ReleaseArrow();
}

void CMainView::PressArrow(CPoint point)
{
    for (const Arrow& arrow : kArrows) {
        if (!m_scene.pressedArrow && arrow.rect.PtInRect(point)) {
            m_scene.pressedArrow = arrow.item;
            Compose(kPadArea);
        }
    }
}

void CMainView::ReleaseArrow()
{
    // A key may have changed the screen under the finger.
    const auto pressed = std::exchange(m_scene.pressedArrow, std::nullopt);
    if (!pressed || m_scene.page != Page::Main)
        return;
    GetParent()->PostMessage(UM_VIEWER_FOCUS_SELECT);
    GetParent()->PostMessage(std::ranges::find(kArrows, *pressed, &Arrow::item)->message);
}

void CMainView::PressScrollBar(CPoint point) const
{
    const int thumbMiddle = 41 + m_scene.list.ThumbOffset() + m_scene.list.ThumbLength() / 2;
    GetParent()->PostMessage(UM_VIEWER_BUTTON_DOWN, point.y >= thumbMiddle ? kPageDownId : kPageUpId);
}

}
