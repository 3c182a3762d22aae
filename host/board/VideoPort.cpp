#include "host/board/VideoPort.h"

namespace host {
namespace {

constexpr Rect kLargestField{0, 0, 768, 313};
constexpr Rect kReach = kScreen.Deflated(-8192, -8192);
constexpr std::uint32_t kShortestField = 10'000; // microseconds

bool LiesWithin(const Rect& rect, const Rect& bounds)
{
    return !rect.IsEmpty() && (rect & bounds) == rect;
}

}

// The port is free again when its handle is closed, or its program has died.
struct VideoPort::Holder : Object {
    explicit Holder(VideoPort& held) : port(held) {}
    ~Holder() override
    {
        port.Stop();
        port.m_opened.reset();
    }

    VideoPort& port;
};

VideoPort::VideoPort(Wiring& wiring, const Tuner& tuner)
    : m_kernel(wiring.kernel), m_tuner(tuner), m_picture(m_kernel), m_frames(m_kernel.clock)
{
    AddLines(wiring.lines);
    ServeRequests(m_kernel.scheduler);
}

void VideoPort::AddLines(Lines& lines)
{
    lines.AddHealth("overlay", m_overlays);
    lines.AddNumber("overlay-align", m_alignment, 0, 64);
    lines.AddNumber("overlay-stretch", m_leastStretch, 0, 4000);
    lines.AddHealth("video-port", m_health);
    lines.Add("video-field",
              [this] { return m_opened ? fmt::format("{}x{}", m_opened->field.cx, m_opened->field.cy) : "off"; });
    lines.Add("video-picture", [this]() -> std::string {
        if (!m_running)
            return "off";
        const auto& [port, overlay, crop, size, vbiHeight] = *m_running;
        return fmt::format("{}x{} to {}x{}, VBI {}", crop.Width(), crop.Height(), size.cx, size.cy, vbiHeight);
    });
}

void VideoPort::ServeRequests(Scheduler& scheduler)
{
    scheduler.Serve<wire::GetOverlayCaps>([this](Thread&, const auto&) {
        return wire::OverlayCaps{.overlays = m_overlays != Health::Absent,
                                 .videoMemory = m_overlays == Health::Ok,
                                 .videoPort = m_health != Health::Absent,
                                 .alignment = m_alignment,
                                 .leastStretch = m_leastStretch};
    });
    scheduler.Serve<wire::OpenVideoPort>([this](Thread& thread, auto& open) { return Open(thread.Owner(), open); });
    scheduler.Serve<wire::StartVideo>([this](Thread& thread, auto& start) { return Start(thread, start); });
    scheduler.Serve<wire::PlaceVideo>([this](Thread& thread, auto& place) { Place(thread, place); });
    scheduler.Serve<wire::StopVideo>([this](Thread& thread, const wire::StopVideo& request) {
        thread.Owner().Get<Holder>(request.port)->port.Stop();
        return m_health == Health::Ok;
    });
}

wire::Handle VideoPort::Open(Process& process, const wire::OpenVideoPort& request)
{
    if (m_opened || m_health == Health::Absent || !LiesWithin(Box({}, request.field), kLargestField) ||
        request.microsecondsPerField < kShortestField)
        return 0;
    m_opened = request;
    return process.Hold(std::make_shared<Holder>(*this));
}

bool VideoPort::Start(const Thread& thread, const wire::StartVideo& request)
{
    thread.Owner().Get<Holder>(request.port)->port.Stop();
    if (m_health != Health::Ok || !m_kernel.windowServer.OwnWindow(thread, request.overlay) ||
        !LiesWithin(request.crop, Box({}, m_opened->field)))
        return false;
    m_running = request;
    m_frames.Every(2 * Duration(m_opened->microsecondsPerField), [this] { DrawFrame(); });
    return true;
}

void VideoPort::Stop()
{
    m_frames.Cancel();
    m_running.reset();
    m_place = {};
}

void VideoPort::Place(const Thread& thread, const wire::PlaceVideo& request)
{
    if (!m_running || m_running->overlay != request.overlay ||
        !m_kernel.windowServer.OwnWindow(thread, request.overlay))
        return;
    m_place = request.picture & kReach;
    DrawFrame();
}

// Either source sends its picture so that it just fills the crop.
void VideoPort::DrawFrame()
{
    Window* overlay = m_kernel.desktop.Find(m_running->overlay);
    if (!overlay || overlay->area.IsEmpty() || m_place.IsEmpty())
        return;
    if (m_tuner.IsPowered())
        m_tuner.Draw(m_picture);
    else
        m_picture.DrawCard("av-input");
    m_picture.ScaleInto(overlay->surface.As<std::uint32_t>(), m_place);
    m_kernel.desktop.MarkDrawn(*overlay, m_place);
}

}
