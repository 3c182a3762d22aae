#include "appkit/LiveVideo.h"

#include "platform/Debug.h"

bool CLiveVideo::SetUpVideoPort(const VideoFormat& format)
{
    ReleaseVideoPort();
    m_format = format;
    return CreateOverlay() && CreatePort() && StartVideo();
}

void CLiveVideo::ReleaseVideoPort()
{
    m_overlay.reset();
    m_port = {};
}

bool CLiveVideo::Stop()
{
    m_overlay.reset();
    return m_port.StopVideo() || Fail("Stop video FAILED");
}

bool CLiveVideo::Restart()
{
    return CreateOverlay() && StartVideo();
}

bool CLiveVideo::Show(const CRect& part)
{
    if (!m_overlay)
        return false;
    const CRect source = part & m_overlay->Bounds();
    return m_overlay->UpdateOverlay(source, source + m_window.ClientToScreen({})) ||
           Fail("Unable to show overlay surface - UpdateOverlaySurface()");
}

bool CLiveVideo::CreateOverlay()
{
    const DDCAPS caps = GetDirectDrawCaps();
    if (!caps.overlay)
        return Fail("Overlays are not supported in hardware!");
    // It is shown unscaled, so its width has to suit both ends.
    CSize size = m_window.GetClientRect().Size();
    size.cx = AlignUp(AlignUp(size.cx, caps.alignSizeSrc), caps.alignSizeDest);
    return m_overlay.emplace(size) || Fail("Create overlay surface FAILED");
}

bool CLiveVideo::CreatePort()
{
    if (!GetDirectDrawCaps().videoPort)
        return Fail("Enumerate video ports FAILED");
    m_port = CDirectDrawVideoPort({.field = m_format.field, .microsecondsPerField = 16'000});
    return m_port || Fail("Create video port FAILED");
}

bool CLiveVideo::StartVideo()
{
    const CRect whole = m_overlay->Bounds();
    if (!m_port.StartVideo(*m_overlay, {m_format.crop, whole.Size(), m_format.vbiHeight}))
        return Fail("Start video FAILED");
    return Show(whole);
}

bool CLiveVideo::Fail(std::string_view what)
{
    DebugPrint("{}: {}\r\n", m_debugTag, what);
    ReleaseVideoPort();
    return false;
}
