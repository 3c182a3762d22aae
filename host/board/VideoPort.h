#pragma once

#include "host/board/Tuner.h"

namespace host {

// The display's overlay unit, and the port that writes incoming video into an overlay.
//
// Lines: overlay (silent: no surface can be created; absent: the display has none), overlay-align and
// overlay-stretch (what it demands), video-port (silent: video neither starts nor stops; absent: there is none).
// Readings: video-field ("720x260") and video-picture (its crop, size and VBI height), or "off".
class VideoPort {
public:
    VideoPort(Wiring& wiring, const Tuner& tuner);

private:
    struct Holder;

    void AddLines(Lines& lines);
    void ServeRequests(Scheduler& scheduler);
    wire::Handle Open(Process& process, const wire::OpenVideoPort& request);
    bool Start(const Thread& thread, const wire::StartVideo& request);
    void Stop();
    void Place(const Thread& thread, const wire::PlaceVideo& request);
    void DrawFrame();

    Kernel& m_kernel;
    const Tuner& m_tuner;
    Health m_overlays = Health::Ok;
    int m_alignment = 0;
    int m_leastStretch = 1000;
    Health m_health = Health::Ok;

    std::optional<wire::OpenVideoPort> m_opened;
    std::optional<wire::StartVideo> m_running;
    Rect m_place;
    TestPicture m_picture;
    Alarm m_frames;
};

}
