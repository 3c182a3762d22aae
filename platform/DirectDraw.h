#pragma once

#include "platform/Handle.h"
#include "platform/Wnd.h"

// Overlay surfaces, which the display lays over all windows, and the video port that feeds one of them.

struct DDCAPS {
    bool overlay = false;
    bool sourceColourKey = false;
    bool videoPort = false;
    int alignSizeSrc = 0; // widths must be multiples of these; 0: any will do
    int alignSizeDest = 0;
    int minOverlayStretch = 0; // 1000 is 1:1
};

DDCAPS GetDirectDrawCaps();

constexpr int AlignUp(int width, int alignment)
{
    return alignment > 0 ? (width + alignment - 1) / alignment * alignment : width;
}

// Black and hidden at first. Touches pass through it. It belongs to the thread that created it.
class COverlaySurface {
public:
    explicit COverlaySurface(CSize size);

    // False when the display could not create it; nothing is ever seen of such a surface.
    explicit operator bool() const { return m_layer.GetSafeHwnd() != 0; }
    CRect Bounds() const { return m_pixels.Bounds(); }

    // Shows a part of it, stretched to a rectangle of the screen. Pixels of the key colour are left out.
    bool UpdateOverlay(const CRect& source, const CRect& destination, std::optional<COLORREF> sourceKey = {});
    void HideOverlay();

private:
    friend class CSurfaceDC;
    friend class CDirectDrawVideoPort;

    void Present();
    CBitmap Keyed() const;
    CRect PlaceOfVideo() const;

    CBitmap m_pixels;
    CWnd m_layer;
    CRect m_source;
    std::optional<COLORREF> m_key;
    std::optional<CSize> m_videoSize;
};

// Draws into a surface. While that is shown, the screen follows when the device context goes.
class CSurfaceDC : public CDC {
public:
    explicit CSurfaceDC(COverlaySurface& surface) : CDC(surface.m_pixels), m_surface(surface) {}
    CSurfaceDC(const CSurfaceDC&) = delete;
    ~CSurfaceDC();

private:
    COverlaySurface& m_surface;
};

struct DDVIDEOPORTDESC {
    CSize field;
    DWORD microsecondsPerField = 0;
};

struct DDVIDEOPORTINFO {
    CRect crop;     // of a field
    CSize prescale; // the picture's size in the surface, from its top left corner
    int vbiHeight = 0;
};

// Carries the tuner's picture while that is powered, and else the analogue input's. The device has one:
// this is empty while another holds it.
class CDirectDrawVideoPort : public CHandle {
public:
    CDirectDrawVideoPort() = default;
    explicit CDirectDrawVideoPort(const DDVIDEOPORTDESC& description);

    bool StartVideo(COverlaySurface& target, const DDVIDEOPORTINFO& info) const;
    bool StopVideo() const;
};
