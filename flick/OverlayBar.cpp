#include "flick/OverlayBar.h"

#include "appkit/Text.h"
#include "platform/Debug.h"

namespace flick {

bool COverlayBar::Create(const CWnd& window, const CRect& rect)
{
    m_window = window.GetSafeHwnd();
    const DDCAPS caps = GetDirectDrawCaps();
    if (!caps.overlay)
        return Fail("Overlays are not supported in hardware!");
    const CSize source{AlignUp(rect.Width(), caps.alignSizeSrc), rect.Height()};
    if (!m_surface.emplace(source))
        return Fail("Unable to create overlay surface!");
    m_destination = Destination(caps, source, window.ClientToScreen(rect.TopLeft()));
    m_key = caps.sourceColourKey ? std::optional(kBlack) : std::nullopt;
    return true;
}

CRect COverlayBar::Destination(const DDCAPS& caps, CSize source, CPoint at)
{
    const int stretch = std::max(caps.minOverlayStretch, 1000);
    CRect destination = Box(at, {(source.cx * stretch + 999) / 1000, source.cy * stretch / 1000});
    destination.right = AlignUp(destination.right, caps.alignSizeDest);
    return destination;
}

void COverlayBar::Refresh()
{
    DrawIntoSurface();
    if (m_surface && !m_surface->UpdateOverlay(m_surface->Bounds(), m_destination, m_key))
        Fail("Unable to show overlay surface!");
}

void COverlayBar::Hide()
{
    if (m_surface)
        m_surface->HideOverlay();
}

void COverlayBar::DrawIntoSurface()
{
    if (!m_surface)
        return;
    CSurfaceDC dc(*m_surface);
    Draw(dc);
}

// Posted, because the caller is one of the windows that will go.
bool COverlayBar::Fail(std::string_view what)
{
    DebugPrint("OV/ {}\r\n", what);
    Destroy();
    PostMessage(m_window, WM_CLOSE);
    return false;
}

}
