#pragma once

#include "platform/DirectDraw.h"

// The part of the incoming fields that is picture.
struct VideoFormat {
    CSize field;
    CRect crop;
    int vbiHeight = 0;
};

// The video port's picture in an overlay that covers a window: television, or the analogue input.
//
// A call that fails prints "<tag>: <what failed>" and releases everything; its caller then closes the window.
class CLiveVideo {
public:
    CLiveVideo(const CWnd& window, std::string_view debugTag) : m_window(window), m_debugTag(debugTag) {}

    // Takes the port, and shows its picture over the whole window.
    bool SetUpVideoPort(const VideoFormat& format);
    void ReleaseVideoPort();

    // The window may be moved and resized between these two; the port is kept.
    bool Stop();
    bool Restart();

    // Shows only this part of the picture, unscaled, and so uncovers the rest of the window.
    bool Show(const CRect& part);

private:
    bool CreateOverlay();
    bool CreatePort();
    bool StartVideo();
    bool Fail(std::string_view what);

    const CWnd& m_window;
    std::string_view m_debugTag;
    VideoFormat m_format;
    CDirectDrawVideoPort m_port;
    std::optional<COverlaySurface> m_overlay;
};
