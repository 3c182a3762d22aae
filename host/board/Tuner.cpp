#include "host/board/Tuner.h"

#include "base/places/TunerMenu.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace host {
namespace {

constexpr std::uint32_t kBaud = 115200;
constexpr std::size_t kFrameSize = 6;
constexpr auto kScanTime = 5s;

enum Command : std::uint8_t {
    kCancelScan = 0x6F,
    kNextChannel = 0x71,
    kPreviousChannel = 0x72,
    kSubtitles = 0x74,
    kMute = 0x81,
    kTouch = 0xE0,
    kVolume = 0xE2,
};

// A touch frame names a point on the module's own grid.
constexpr Point kMenuPoint{0x000, 0xE010};
constexpr Point kScanPoint{0x1A0, 0xCB};
constexpr Point kLeavePoint{0x12B, 0xCB};
constexpr Point kUpPoint{0x1A0, 0x3B};
constexpr Point kDownPoint{0x1A0, 0x78};
constexpr std::array<Point, 4> kChannelPoints{{{0x8C, 0x3B}, {0x8C, 0x59}, {0x8C, 0x76}, {0x8C, 0x93}}};

// The parts of the menu that light up.
using places::tuner::kMuteButton, places::tuner::kScanButton, places::tuner::kSubtitlesButton;

}

struct Tuner::Pips : Mixer::Source {
    bool IsSounding() const override { return sounding; }

    void AddTo(Mixer::Samples mix, std::size_t ahead) const override
    {
        for (std::size_t i = 0, at = (static_cast<std::size_t>(frame) + ahead) % kSampleRate; i < mix.size();
             i += 2, at = (at + 1) % kSampleRate) {
            const float time = static_cast<float>(at) / kSampleRate;
            const float sample = 6000 * std::exp(-12 * time) * std::sin(2 * std::numbers::pi_v<float> * 440 * time);
            mix[i] += sample;
            mix[i + 1] += sample;
        }
    }

    void PassOver(std::size_t frames) override { frame = static_cast<int>((frame + frames) % kSampleRate); }

    bool sounding = false;
    int frame = 0;
};

Tuner::Tuner(Wiring& wiring, SerialPort& port, Gpio& gpio, Mixer& mixer, Codec& codec)
    : SerialModule(port), m_mixer(mixer), m_codec(codec), m_pips(std::make_shared<Pips>()),
      m_loader(wiring, [this](ByteView bytes) { Send(bytes); }), m_scan(wiring.kernel.clock)
{
    wiring.lines.AddReading("tuner-channel", [this] { return m_state.channel + 1; });
    wiring.lines.AddReading("tuner-volume", [this] { return m_state.volume; });
    wiring.lines.AddReading("tuner-rejected", [this] { return m_rejected; });
    gpio.outputsChanged.Listen([this, &gpio] { SetPowered(gpio.IsTunerPowered()); });
    codec.changed.Listen([this] { UpdateSound(); });
    mixer.Add(m_pips);
}

void Tuner::SetPowered(bool powered)
{
    if (std::exchange(m_powered, powered) == powered)
        return;
    m_state = {};
    m_scan.Cancel();
    m_loader.Reset();
    UpdateSound();
}

void Tuner::PortChanged()
{
    m_state.frame.clear();
    m_loader.Reset();
    UpdateSound();
}

std::optional<Bytes> Tuner::Control(std::uint32_t code, ByteView)
{
    return code == hw::kReleaseTunerPort ? std::optional(Bytes()) : std::nullopt;
}

void Tuner::Receive(ByteView bytes)
{
    if (!m_powered || m_port.Baud() != kBaud)
        return;
    for (const std::uint8_t byte : bytes)
        m_loader.IsBusy() ? m_loader.Take(byte) : Take(byte);
    UpdateSound();
}

// After a bad checksum, the next frame is looked for one byte further on.
void Tuner::Take(std::uint8_t byte)
{
    Bytes& frame = m_state.frame;
    frame.push_back(byte);
    if (frame.size() < kFrameSize)
        return;
    if (m_loader.Begin(frame)) {
        frame.clear();
    } else if (std::accumulate(frame.begin(), frame.end() - 1, 0) % 256 == frame.back()) {
        Obey(std::exchange(frame, {}));
    } else {
        frame.erase(frame.begin());
        ++m_rejected;
    }
}

void Tuner::Obey(ByteView frame)
{
    switch (frame[0]) {
    case kCancelScan: EndScan(); break;
    case kNextChannel: Zap(1); break;
    case kPreviousChannel: Zap(-1); break;
    case kSubtitles: m_state.subtitles = frame[1]; break;
    case kMute: Report((m_state.muted = frame[1]) ? Status::Muted : Status::Unmuted); break;
    case kTouch: Touch({frame[1] << 8 | frame[2], frame[3] << 8 | frame[4]}); break;
    case kVolume: m_state.volume = frame[1]; break;
    default: break;
    }
}

void Tuner::Touch(Point point)
{
    if (point == kMenuPoint) {
        Report((m_state.menu = !m_state.menu) ? Status::MenuShown : Status::MenuClosed);
    } else if (point == kLeavePoint) {
        m_state.menu = false;
        Report(Status::Left);
    } else if (point == kScanPoint) {
        m_scan.After(kScanTime, [this] { EndScan(); });
    } else if (point == kUpPoint || point == kDownPoint) {
        Zap(point == kUpPoint ? -1 : 1);
    } else if (const auto* row = std::ranges::find(kChannelPoints, point); row != kChannelPoints.end()) {
        m_state.channel = static_cast<int>(row - kChannelPoints.begin());
    }
}

void Tuner::Zap(int by)
{
    constexpr int kChannels = kChannelPoints.size();
    m_state.channel = (m_state.channel + by + kChannels) % kChannels;
}

void Tuner::EndScan()
{
    m_scan.Cancel();
    Report(Status::ScanEnded);
}

void Tuner::Report(Status status)
{
    Send(Bytes{0, 0, 0, static_cast<std::uint8_t>(status)});
}

// It sounds only once a program has taken it in hand.
void Tuner::UpdateSound()
{
    const bool sounding = m_powered && m_port.IsOpen() && m_port.Baud() == kBaud && !m_loader.IsBusy() &&
                          !m_state.muted && !m_codec.IsLineInMuted();
    if (sounding != m_pips->sounding)
        m_mixer.Change([&] { m_pips->sounding = sounding; });
}

void Tuner::Draw(TestPicture& picture) const
{
    picture.DrawCard(fmt::format("channel-{}", m_state.channel + 1));
    if (m_state.menu) {
        picture.Paste("menu");
        picture.Paste("menu-lit", places::tuner::ChannelRow(m_state.channel));
        if (m_state.subtitles)
            picture.Paste("menu-lit", kSubtitlesButton);
        if (m_scan.IsSet())
            picture.Paste("menu-lit", kScanButton);
    } else if (m_state.subtitles) {
        picture.Paste("subtitle");
    }
    if (m_state.muted)
        picture.Paste("menu-lit", kMuteButton);
}

}
