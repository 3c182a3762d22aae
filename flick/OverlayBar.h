#pragma once

#include "platform/DirectDraw.h"

namespace flick {

// A strip of controls on an overlay surface, which lies over the video. Its black pixels are transparent.
//
// When the display refuses anything, the window that it belongs to is closed. Until it is created, and after
// that, every call does nothing.
class COverlayBar {
public:
    virtual ~COverlayBar() = default;

    // Hidden at first; the rectangle is within the window.
    bool Create(const CWnd& window, const CRect& rect);
    void Destroy() { m_surface.reset(); }
    bool IsCreated() const { return m_surface.has_value(); }

    // Draws it, and shows it.
    void Refresh();
    void Hide();
    void DrawIntoSurface();

    // Where on the screen a source of that size comes to lie, given what the display can do.
    static CRect Destination(const DDCAPS& caps, CSize source, CPoint at);

protected:
    virtual void Draw(CDC& dc) const = 0;

private:
    bool Fail(std::string_view what);

    HWND m_window = 0;
    CRect m_destination;
    std::optional<COLORREF> m_key;
    std::optional<COverlaySurface> m_surface;
};

}
