#include "platform/DirectDraw.h"

#include "platform/internal/Link.h"

DDCAPS GetDirectDrawCaps()
{
    const wire::OverlayCaps caps = hostlink::Call(wire::GetOverlayCaps{});
    return {.overlay = caps.overlays,
            .sourceColourKey = caps.overlays,
            .videoPort = caps.videoPort,
            .alignSizeSrc = caps.alignment,
            .alignSizeDest = caps.alignment,
            .minOverlayStretch = caps.leastStretch};
}

COverlaySurface::COverlaySurface(CSize size) : m_pixels(size)
{
    CDC(m_pixels).FillSolidRect(Bounds(), RGB(0, 0, 0));
    if (m_pixels && hostlink::Call(wire::GetOverlayCaps{}).videoMemory)
        m_layer.Create({}, WS_EX_OVERLAY, {});
}

bool COverlaySurface::UpdateOverlay(const CRect& source, const CRect& destination, std::optional<COLORREF> sourceKey)
{
    if (!*this || source.IsEmpty() || (source & Bounds()) != source || destination.IsEmpty())
        return false;
    m_source = source;
    m_key = sourceKey;
    m_layer.MoveWindow(destination);
    m_layer.SetWindowPos(HWND_TOP);
    m_layer.ShowWindow(SW_SHOWNOACTIVATE);
    Present();
    return true;
}

void COverlaySurface::HideOverlay()
{
    m_layer.ShowWindow(SW_HIDE);
}

void COverlaySurface::Present()
{
    if (!m_layer.IsWindowVisible())
        return;
    CClientDC(m_layer).StretchBlt(m_layer.GetClientRect(), m_key ? Keyed() : m_pixels, m_source);
    if (m_videoSize)
        hostlink::Call(wire::PlaceVideo{m_layer.GetSafeHwnd(), PlaceOfVideo()});
}

// A pixel that was never drawn shows what lies beneath.
CBitmap COverlaySurface::Keyed() const
{
    CDC keyed{CBitmap(m_pixels.Size())};
    keyed.TransparentImage(Bounds(), m_pixels, {}, *m_key);
    return keyed.Bitmap();
}

CRect COverlaySurface::PlaceOfVideo() const
{
    const CRect video = Box({}, *m_videoSize) - m_source.TopLeft();
    const CSize shown = m_layer.GetClientRect().Size();
    const auto across = [&](int x) { return x * shown.cx / m_source.Width(); };
    const auto down = [&](int y) { return y * shown.cy / m_source.Height(); };
    return {across(video.left), down(video.top), across(video.right), down(video.bottom)};
}

CSurfaceDC::~CSurfaceDC()
{
    m_surface.Present();
}

CDirectDrawVideoPort::CDirectDrawVideoPort(const DDVIDEOPORTDESC& description)
    : CHandle(hostlink::Call(wire::OpenVideoPort{description.field, description.microsecondsPerField}).value)
{
}

bool CDirectDrawVideoPort::StartVideo(COverlaySurface& target, const DDVIDEOPORTINFO& info) const
{
    const wire::StartVideo start{Get(), target.m_layer.GetSafeHwnd(), info.crop, info.prescale, info.vbiHeight};
    if (!*this || !hostlink::Call(start).value)
        return false;
    target.m_videoSize = info.prescale;
    target.Present();
    return true;
}

bool CDirectDrawVideoPort::StopVideo() const
{
    return *this && hostlink::Call(wire::StopVideo{Get()}).value;
}
