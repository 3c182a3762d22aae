#include "host/board/GpsReceiver.h"

namespace host {
namespace {

constexpr std::uint32_t kBaud = 9600;
constexpr std::string_view kWakeUp = "$PPLMN,";

constexpr int kSecondsToFix = 30;
constexpr int kSecondsPerSatellite = 2;
constexpr int kHeadStart[] = {0, 18, 28}; // of a cold, a warm and a hot start
constexpr const char* kStartNames[] = {"cold", "warm", "hot"};

}

GpsReceiver::GpsReceiver(Wiring& wiring, SerialPort& port)
    : SerialModule(port), m_wallClock(wiring.kernel.wallClock), m_tick(wiring.kernel.clock)
{
    wiring.lines.AddChoice("gps-model", m_model, {"N", "K", "T"});
    wiring.lines.AddChoice("gps-sky", m_sky, {"open", "weak", "blocked"});
    wiring.lines.Add("gps", [this] { return !m_running ? "stopped" : HasFix() ? "fix" : "searching"; });
    wiring.lines.Add("gps-start", [this] { return kStartNames[static_cast<int>(m_lastStart)]; });
    wiring.kernel.reset.Listen([this] { Restart(Start::Cold); });
}

void GpsReceiver::Restart(Start start)
{
    m_running = true;
    m_lastStart = start;
    m_progress = kHeadStart[static_cast<int>(start)];
}

void GpsReceiver::Receive(ByteView bytes)
{
    for (const char byte : AsText(bytes)) {
        m_heard = m_heard.substr(m_heard.size() == kWakeUp.size()) + byte;
        if (m_heard == kWakeUp && m_port.Baud() == kBaud) {
            m_running = true;
            m_tick.Every(1s, [this] { Report(); });
        }
    }
}

void GpsReceiver::PortChanged()
{
    if (!m_port.IsOpen() || m_port.Baud() != kBaud)
        m_tick.Cancel();
}

void GpsReceiver::Report()
{
    if (!m_running)
        return;
    m_progress = std::min(m_progress + 1, kSecondsToFix);
    Send(AsBytes(GpsSentences({m_model, m_wallClock.Local(), SatellitesInView(), HasFix()})));
}

int GpsReceiver::SatellitesInView() const
{
    constexpr int kMost[] = {GpsReport::kSatellites, 3, 0};
    return std::min(m_progress / kSecondsPerSatellite, kMost[static_cast<int>(m_sky)]);
}

bool GpsReceiver::HasFix() const
{
    return m_sky == Sky::Open && m_progress == kSecondsToFix;
}

GpsDriver::GpsDriver(Wiring& wiring, GpsReceiver& receiver) : m_receiver(receiver)
{
    wiring.drivers.Add(u"COM7:", *this);
    wiring.lines.AddHealth("COM7", health);
}

std::optional<Bytes> GpsDriver::Control(std::uint32_t code, ByteView)
{
    switch (code) {
    case hw::kGpsHotStart: m_receiver.Restart(GpsReceiver::Start::Hot); break;
    case hw::kGpsWarmStart: m_receiver.Restart(GpsReceiver::Start::Warm); break;
    case hw::kGpsColdStart: m_receiver.Restart(GpsReceiver::Start::Cold); break;
    case hw::kGpsStop: m_receiver.Stop(); break;
    default: return std::nullopt;
    }
    return Bytes();
}

GpsService::GpsService(Wiring& wiring, GpsReceiver& receiver)
    : m_receiver(receiver), m_request(wiring.kernel.events.Create(std::u16string(hw::kGpsServiceRequest))),
      m_done(wiring.kernel.events.Create(std::u16string(hw::kGpsServiceDone))), m_restart(wiring.kernel.clock)
{
    wiring.lines.AddHealth("gps-service", m_health);
    wiring.kernel.reset.Listen([this] { m_restart.Cancel(); });
    m_request->whenSet.Listen([this] { TakeRequest(); });
}

void GpsService::TakeRequest()
{
    if (m_health != Health::Ok || !m_request->TakeSignal())
        return;
    m_receiver.Stop();
    m_restart.After(800ms, [this] {
        m_receiver.Restart(GpsReceiver::Start::Cold);
        m_done->Set();
    });
}

}
