#include "host/board/Mixer.h"

#include <numbers>

namespace host {
namespace {

// Waking up costs far more than mixing, so the tick is as long as the delay of a touch's click can bear.
constexpr auto kTick = 25ms;

// The share of a new sample in a first-order low-pass filter.
constexpr float Smoothing(float hertz)
{
    const float angle = 2 * std::numbers::pi_v<float> * hertz / kSampleRate;
    return angle / (angle + 1);
}

}

void Mixer::Change(const Action& change)
{
    CatchUp();
    change();
    PlanTicks();
}

void Mixer::Shape(const Shaping& shaping)
{
    Change([&] { m_shaping = shaping; });
}

void Mixer::SetContinuous(bool continuous)
{
    Change([&] { m_continuous = continuous; });
}

void Mixer::SetHeard(bool heard)
{
    Change([&] { m_heard = heard; });
}

void Mixer::WakeAfter(std::size_t frames)
{
    m_wakes.insert(m_mixedFrames + static_cast<std::int64_t>(frames));
    PlanWake();
}

// Unheard, it also catches up when a source falls silent, so that sound written after that is not counted as
// played during the silence.
void Mixer::PlanWake()
{
    std::erase_if(m_wakes, [this](std::int64_t frame) { return frame <= m_mixedFrames; });
    std::optional<std::int64_t> first;
    if (!m_wakes.empty())
        first = *m_wakes.begin();
    for (const auto& weak : m_sources)
        if (const auto source = weak.lock(); source && source->IsSounding() && !IsHeard())
            if (const auto left = source->FramesLeft())
                first = std::min(first.value_or(INT64_MAX), m_mixedFrames + static_cast<std::int64_t>(*left));
    if (!first)
        return m_wake.Cancel();
    // The first moment at which that frame is due, rounded up.
    const Duration at((*first * 1'000'000 + kSampleRate - 1) / kSampleRate);
    m_wake.After(std::max(at - m_clock.Now(), Duration::zero()), [this] { Change([] {}); });
}

// A recording hears every frame, silence included. A speaker alone gets a second at most: more would only be
// delay. What is not heard is only counted.
void Mixer::CatchUp()
{
    const std::int64_t due = m_clock.Now().count() * kSampleRate / 1'000'000;
    std::int64_t frames = due - m_mixedFrames;
    m_mixedFrames = due;
    if (frames <= 0 || (m_sounding.empty() && !m_continuous))
        return;
    if (!IsHeard())
        return Mix(static_cast<std::size_t>(frames));
    if (!m_continuous)
        frames = std::min<std::int64_t>(frames, kSampleRate);
    for (; frames > 0; frames -= kSampleRate)
        Mix(static_cast<std::size_t>(std::min<std::int64_t>(frames, kSampleRate)));
}

// Only what sounded since the last change: a ring that had run dry and has been filled since sounds from the
// moment the mixer hears of it, not before.
void Mixer::Mix(std::size_t frames)
{
    const auto sounding = [this](auto each) {
        for (const auto& weak : m_sounding)
            if (const auto source = weak.lock(); source && source->IsSounding())
                each(*source);
    };
    if (!IsHeard())
        return sounding([frames](Source& source) { source.PassOver(frames); });

    m_mix.assign(frames * 2, 0);
    sounding([this](Source& source) { source.AddTo(m_mix); });
    m_sound.resize(frames);
    Shape();
    output(m_sound);
}

// Without the tone filters a sample is only scaled.
void Mixer::Shape()
{
    const float* mix = m_mix.data();
    SoundFrame* sound = m_sound.data();
    if (m_shaping.bass != 1 || m_shaping.treble != 1) {
        for (std::size_t i = 0; i < m_sound.size(); ++i)
            sound[i] = {static_cast<std::int16_t>(Shaped(mix[2 * i], 0)),
                        static_cast<std::int16_t>(Shaped(mix[2 * i + 1], 1))};
        return;
    }
    // Scaled and clamped in place first, then narrowed: so each loop becomes the processor's vector instructions.
    const float volume = m_shaping.volume;
    float* const samples = m_mix.data();
    for (std::size_t i = 0; i < m_mix.size(); ++i)
        samples[i] = std::min(std::max(samples[i] * volume, -32768.0F), 32767.0F);
    for (std::size_t i = 0; i < m_sound.size(); ++i)
        sound[i] = {static_cast<std::int16_t>(mix[2 * i]), static_cast<std::int16_t>(mix[2 * i + 1])};
}

float Mixer::Shaped(float sample, std::size_t channel)
{
    if (m_shaping.bass != 1 || m_shaping.treble != 1) {
        // The offset keeps the filters from decaying into slow denormal numbers during silence.
        const float input = sample + 1e-6F;
        const float bass = m_belowBass[channel] += Smoothing(250) * (input - m_belowBass[channel]);
        const float treble = input - (m_belowTreble[channel] += Smoothing(3000) * (input - m_belowTreble[channel]));
        sample += (m_shaping.bass - 1) * bass + (m_shaping.treble - 1) * treble;
    }
    return std::clamp(sample * m_shaping.volume, -32768.0F, 32767.0F);
}

void Mixer::PlanTicks()
{
    std::erase_if(m_sources, [](const auto& source) { return source.expired(); });
    m_sounding.clear();
    std::ranges::copy_if(m_sources, std::back_inserter(m_sounding),
                         [](const auto& source) { return source.lock()->IsSounding(); });
    if ((m_sounding.empty() || !IsHeard()) && !m_continuous)
        m_tick.Cancel();
    else if (!m_tick.IsSet())
        m_tick.Every(kTick, [this] { Change([] {}); });
    PlanWake();
}

}
