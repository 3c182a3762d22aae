#pragma once

#include "platform/Wnd.h"
#include "viewer/Scene.h"

namespace viewer {

// The window that fills the frame: it shows the scene, and turns touches into requests to the frame.
class CMainView : public CWnd {
public:
    CMainView(const CImageStore& skin, Scene& scene) : m_skin(skin), m_scene(scene) {}

    bool Create(CWnd& frame);

    // Draws that area of the scene off the screen, and then shows it in one piece.
    void Compose(const CRect& area = kScreen);

private:
    void OnPaint(CDC& dc) override { dc.BitBlt(CPoint(), m_composition); }
    void OnKeyDown(UINT key, LPARAM flags) override { GetParent()->PostMessage(WM_KEYDOWN, key, flags); }
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;

    void PressArrow(CPoint point);
    void ReleaseArrow();
    void PressScrollBar(CPoint point) const;

    const CImageStore& m_skin;
    Scene& m_scene;
    CBitmap m_composition{kScreen.Size()};
};

}
