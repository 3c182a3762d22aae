#include "host/board/AudioDriver.h"

#include "host/board/SoundStream.h"

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr std::uint32_t kVolumeTaken = kDriverPage + hw::DriverGlobals::kVolumeTaken;
constexpr float kDecibelsPerStep = 3;
constexpr std::uint32_t kLongestRing = 120 * kSampleRate;
constexpr std::size_t kLongestLateWake = kSampleRate / 2;

class ClickSound : public Mixer::Source {
public:
    bool IsSounding() const override { return m_frame < kFrames; }

    void AddTo(Mixer::Samples mix, std::size_t ahead) const override
    {
        for (std::size_t i = 0, frame = m_frame + ahead; i < mix.size() && frame < kFrames; i += 2, ++frame) {
            const float time = static_cast<float>(frame) / kSampleRate;
            const float sample = 9000 * std::exp(-250 * time) * std::sin(2 * std::numbers::pi_v<float> * 1800 * time);
            mix[i] += sample;
            mix[i + 1] += sample;
        }
    }

    void PassOver(std::size_t frames) override { m_frame = std::min<std::size_t>(m_frame + frames, kFrames); }
    std::optional<std::size_t> FramesLeft() const override { return kFrames - m_frame; }

private:
    static constexpr std::size_t kFrames = kSampleRate / 50;
    std::size_t m_frame = 0;
};

}

AudioDriver::AudioDriver(Wiring& wiring, Mixer& mixer, Codec& codec, Gpio& gpio)
    : m_wiring(wiring), m_mixer(mixer), m_codec(codec), m_gpio(gpio),
      m_volumeEvent(wiring.kernel.events.Create(std::u16string(hw::kVolumeEvent)))
{
    wiring.lines.AddHealth("audio-driver", m_health);
    wiring.lines.AddReading("volume", [this] { return m_volume; });
    wiring.lines.Add("wave-volume", [this] { return fmt::format("{:#x}", m_waveVolume); });
    wiring.kernel.reset.Listen([this] { Reset(); });
    wiring.kernel.input.touched.Listen([this] { Click(); });
    m_volumeEvent->whenSet.Listen([this] { TakeVolume(); });
    codec.changed.Listen([this] { Reshape(); });
    gpio.outputsChanged.Listen([this] { Reshape(); });
    ServeStreams();
    ServeSettings();
}

void AudioDriver::ServeStreams()
{
    Scheduler& scheduler = m_wiring.kernel.scheduler;
    scheduler.Serve<wire::OpenSound>([this](Thread& thread, const wire::OpenSound& request) -> wire::Handle {
        if (request.frames == 0 || request.frames > kLongestRing)
            return 0;
        UniqueFd memory = SharedMemory::Create("sound", wire::SoundRing::BytesFor(request.frames));
        const auto stream = std::make_shared<SoundStream>(memory, request.frames, request.looped, m_waveGain);
        m_mixer.Add(stream);
        thread.Attach(std::move(memory));
        return thread.Owner().Hold(stream);
    });
    scheduler.Serve<wire::ControlSound>([this](Thread& thread, const wire::ControlSound& request) {
        m_mixer.Change([&, stream = thread.Owner().Get<SoundStream>(request.sound)] {
            stream->running = request.running;
            stream->gain = request.gain > 0 ? std::min(request.gain, 1.0F) : 0;
        });
    });
    scheduler.Serve<wire::FlushSound>([this](Thread& thread, const wire::FlushSound& request) {
        m_mixer.Change([stream = thread.Owner().Get<SoundStream>(request.sound)] { stream->Flush(); });
    });
    // This is also how the mixer learns that a ring which had run dry has been filled. A writer that will still have
    // sound in hand when its wait is over is told at the first event after that, within half of what it will hold,
    // and so most often with other work rather than with a wake-up of its own.
    scheduler.Serve<wire::WaitSound>([this](Thread& thread, const wire::WaitSound& request) {
        m_mixer.CatchUp();
        const auto stream = thread.Owner().Get<SoundStream>(request.sound);
        const std::size_t later = std::min<std::size_t>(request.queued / 2, kLongestLateWake);
        std::shared_ptr<void> wake;
        if (stream->IsSounding() && stream->Queued() > request.queued)
            wake = m_mixer.WakeAfter(stream->Queued() - request.queued + later);
        return WaitUntil(
            [this, stream, most = request.queued, wake] {
                m_mixer.PassTime();
                return stream->Queued() <= most;
            },
            request.milliseconds);
    });
}

void AudioDriver::ServeSettings()
{
    Scheduler& scheduler = m_wiring.kernel.scheduler;
    scheduler.Serve<wire::SetWaveVolume>([this](Thread&, const auto& request) { SetWaveVolume(request.volume); });
    scheduler.Serve<wire::ReloadAudioSettings>([this](Thread&, const auto&) { ReloadSettings(); });
}

void AudioDriver::Reset()
{
    m_volume = kLoudest;
    SetWaveVolume(0xFFFF);
    ReloadSettings();
    Reshape();
}

void AudioDriver::TakeVolume()
{
    if (m_health != Health::Ok || !m_volumeEvent->TakeSignal())
        return;
    m_volume = std::min(m_volumeEvent->data, kLoudest);
    Reshape();
    m_wiring.bus.Write(kVolumeTaken, 1);
}

// The driver has one wave volume for both channels, and takes it from the low word.
void AudioDriver::SetWaveVolume(std::uint32_t volume)
{
    m_waveVolume = volume;
    m_mixer.Change([&] { m_waveGain = static_cast<float>(volume & 0xFFFF) / 0xFFFF; });
}

void AudioDriver::ReloadSettings()
{
    const std::u16string key = std::u16string(u"HKCU\\").append(hw::kVolumeKey);
    m_clicks = m_wiring.kernel.registry.GetNumber(key, hw::kClickValue) == hw::kClickOnTap;
}

void AudioDriver::Click()
{
    if (m_clicks)
        m_mixer.Change([this] { m_mixer.Add(m_click = std::make_shared<ClickSound>()); });
}

void AudioDriver::Reshape()
{
    const float decibels = -kDecibelsPerStep * static_cast<float>(kLoudest - m_volume);
    const bool silent = m_volume == 0 || m_gpio.IsMuted();
    m_mixer.Shape({silent ? 0 : std::pow(10.0F, decibels / 20), m_codec.BassGain(), m_codec.TrebleGain()});
}

}
