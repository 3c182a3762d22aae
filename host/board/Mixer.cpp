#include "host/board/Mixer.h"

#include <numbers>

namespace host {
namespace {

// A recording hears the mix only as it becomes due, so its tick is as long as the delay of a touch's click can bear.
constexpr auto kTick = 25ms;

// A speaker is given the mix this far ahead, and the mixer wakes for it only when no other event has topped it up
// before it runs down to the low mark, which covers a sound card's period and a late wake-up: a player that draws
// its position once a second keeps it topped up. Waking up costs far more than mixing, and since a change takes back
// what was mixed ahead, a click is not heard later for it.
constexpr std::int64_t kAheadFrames = kSampleRate * 1400 / 1000;
constexpr std::int64_t kLowFrames = kSampleRate * 300 / 1000;
// Any event that finds the lead run down this far tops it up; most often that is a player's own event, which the
// host wakes for anyway.
constexpr std::int64_t kTopUpFrames = kAheadFrames * 2 / 3;
// A top-up moves the alarm only when the lead has grown by this much, so that setting it again costs no more than
// the wake-up it saves.
constexpr std::int64_t kMovesTheRefill = kSampleRate / 10;

// What a speaker may give back comes in runs of this many frames, where the tone filters' state is known.
constexpr std::int64_t kRun = 256;
constexpr std::int64_t kBlock = 16 * kRun;

// The share of a new sample in a first-order low-pass filter.
constexpr float Smoothing(float hertz)
{
    const float angle = 2 * std::numbers::pi_v<float> * hertz / kSampleRate;
    return angle / (angle + 1);
}

}

void Mixer::Change(const Action& change)
{
    PassTimeOnly();
    change();
    Refresh(true);
}

void Mixer::CatchUp()
{
    PassTimeOnly();
    Refresh(false);
}

void Mixer::Shape(const Shaping& shaping)
{
    Change([&] { m_shaping = shaping; });
}

void Mixer::SetContinuous(bool continuous)
{
    Change([&] { m_continuous = continuous; });
}

void Mixer::SetPlayer(Player* player)
{
    Change([&] { m_player = player; });
}

std::shared_ptr<void> Mixer::WakeAfter(std::size_t frames)
{
    const std::int64_t frame = m_mixedFrames + static_cast<std::int64_t>(frames);
    m_wakes.insert(frame);
    PlanWake();
    return {nullptr, [self = std::weak_ptr(m_self), frame](void*) {
                const auto mixer = self.lock();
                if (!mixer)
                    return;
                if (const auto found = (*mixer)->m_wakes.find(frame); found != (*mixer)->m_wakes.end()) {
                    (*mixer)->m_wakes.erase(found);
                    (*mixer)->PlanWake();
                }
            }};
}

// Unless a recording hears every frame as it becomes due, it also catches up when a source falls silent, so that
// sound written after that is not counted as played during the silence.
void Mixer::PlanWake()
{
    std::erase_if(m_wakes, [this](std::int64_t frame) { return frame <= m_mixedFrames; });
    std::optional<std::int64_t> first;
    if (!m_wakes.empty())
        first = *m_wakes.begin();
    if (!m_continuous)
        ForEachSounding([&](Source& source, std::int64_t since) {
            if (const auto left = source.FramesLeft())
                first = std::min(first.value_or(INT64_MAX), since + static_cast<std::int64_t>(*left));
        });
    if (!first)
        return m_wake.Cancel();
    // The first moment at which that frame is due, rounded up; an alarm already set for it stays as it is.
    const Duration at((*first * 1'000'000 + kSampleRate - 1) / kSampleRate);
    if (m_wake.IsSet() && m_wakeAt == at)
        return;
    m_wakeAt = at;
    m_wake.After(std::max(at - m_clock.Now(), Duration::zero()), [this] { CatchUp(); });
}

// A recording hears every frame, silence included, as it becomes due. A speaker has heard them already, ahead of
// time, and nobody else hears them at all: then they are only counted.
void Mixer::PassTime()
{
    if (PassTimeOnly() && PlaysAhead() && !m_sounding.empty() && m_aheadTo - m_mixedFrames < kTopUpFrames)
        Refresh(false);
}

bool Mixer::PassTimeOnly()
{
    const std::int64_t due = m_clock.Now().count() * kSampleRate / 1'000'000;
    std::int64_t frames = due - m_mixedFrames;
    if (frames <= 0)
        return false;
    std::erase_if(m_marks, [due](const Mark& mark) { return mark.frame < due; });
    if (!m_continuous) {
        ForEachSounding([due](Source& source, std::int64_t since) {
            if (since < due)
                source.PassOver(static_cast<std::size_t>(due - since));
        });
        m_mixedFrames = due;
        return true;
    }
    for (; frames > 0; frames -= kSampleRate)
        Mix(static_cast<std::size_t>(std::min<std::int64_t>(frames, kSampleRate)));
    return true;
}

void Mixer::ForEachSounding(const std::function<void(Source&, std::int64_t since)>& each) const
{
    for (const Sounding& sounding : m_sounding)
        if (const auto source = sounding.source.lock(); source && source->IsSounding())
            each(*source, std::max(sounding.from, m_mixedFrames));
}

// Only what sounded since the last change: a ring that had run dry and has been filled since sounds from the
// moment the mixer hears of it, not before.
void Mixer::Mix(std::size_t frames)
{
    const std::int64_t first = m_mixedFrames;
    const std::int64_t end = first + static_cast<std::int64_t>(frames);
    m_mix.assign(frames * 2, 0);
    ForEachSounding([&](Source& source, std::int64_t since) {
        if (since >= end)
            return;
        source.AddTo(Samples(m_mix).subspan(static_cast<std::size_t>(2 * (since - first))), 0);
        source.PassOver(static_cast<std::size_t>(end - since));
    });
    m_sound.resize(frames);
    Shape(0, frames);
    m_mixedFrames = end;
    output(m_sound);
    if (m_player)
        m_player->Queue(m_mixedFrames, first, m_sound);
}

// What sounds now is given to the speaker up to the lead, in whole runs, and where each run begins is kept with the
// filters there, so that a change can take the speaker's sound back from there on and mix it anew.
void Mixer::MixAhead()
{
    if (m_sounding.empty())
        return;
    if (m_aheadTo < m_mixedFrames) {
        m_aheadTo = m_mixedFrames;
        m_marks.clear();
    }
    const std::int64_t end = m_aheadTo + (m_mixedFrames + kAheadFrames - m_aheadTo) / kRun * kRun;
    if (end <= m_aheadTo)
        return;
    m_endsAhead.clear();
    for (const Sounding& sounding : m_sounding) {
        const auto source = sounding.source.lock();
        const auto left = source && source->IsSounding() ? source->FramesLeft() : std::nullopt;
        if (const std::int64_t since = std::max(sounding.from, m_mixedFrames);
            left && since + static_cast<std::int64_t>(*left) < end)
            m_endsAhead.emplace_back(sounding.source, since + static_cast<std::int64_t>(*left));
    }
    while (m_aheadTo < end)
        MixBlock(std::min(kBlock, end - m_aheadTo));
}

// A block at a time, which stays in the processor's cache while it is mixed, shaped and handed over.
void Mixer::MixBlock(std::int64_t frames)
{
    const std::int64_t first = m_aheadTo;
    const std::int64_t end = first + frames;
    m_mix.assign(static_cast<std::size_t>(2 * frames), 0);
    for (const Sounding& sounding : m_sounding) {
        const auto source = sounding.source.lock();
        if (!source || !source->IsSounding())
            continue;
        const std::int64_t since = std::max(sounding.from, m_mixedFrames);
        if (const std::int64_t start = std::max(first, sounding.from); start < end)
            source->AddTo(Samples(m_mix).subspan(static_cast<std::size_t>(2 * (start - first))),
                          static_cast<std::size_t>(start - since));
    }
    m_sound.resize(static_cast<std::size_t>(frames));
    for (std::int64_t run = 0; run < frames; run += kRun) {
        m_marks.push_back({first + run, m_filters});
        Shape(static_cast<std::size_t>(run), static_cast<std::size_t>(run + kRun));
    }
    m_player->Queue(m_mixedFrames, first, m_sound);
    m_aheadTo = end;
}

// The run that a frame lies in, or the first that the speaker still holds.
std::int64_t Mixer::RunHolding(std::int64_t frame) const
{
    const auto after = std::ranges::find_if(m_marks, [frame](const Mark& mark) { return mark.frame > frame; });
    return after == m_marks.begin() ? frame : std::prev(after)->frame;
}

// From the first run that begins at that frame or after it, and that the speaker has not begun to play.
void Mixer::TakeBack(std::int64_t from)
{
    const auto first = std::ranges::find_if(m_marks, [from](const Mark& mark) { return mark.frame >= from; });
    if (first == m_marks.end())
        return;
    const std::int64_t back = m_player->TakeBack(first->frame, kRun);
    if (back >= m_aheadTo)
        return;
    const auto mark = std::ranges::find(m_marks, back, &Mark::frame);
    if (mark != m_marks.end())
        m_filters = mark->filters;
    m_marks.erase(mark, m_marks.end());
    m_aheadTo = back;
}

// Where a sound that was found to end before the lead, and has been given more since, first lacks.
std::optional<std::int64_t> Mixer::GrownFrom() const
{
    std::optional<std::int64_t> from;
    for (const auto& [weak, end] : m_endsAhead) {
        const auto source = weak.lock();
        const auto left = source && source->IsSounding() ? source->FramesLeft() : std::nullopt;
        const auto found = std::ranges::find_if(m_sounding, [&](const Sounding& sounding) {
            return !sounding.source.owner_before(weak) && !weak.owner_before(sounding.source);
        });
        if (left && found != m_sounding.end() &&
            std::max(found->from, m_mixedFrames) + static_cast<std::int64_t>(*left) > end)
            from = std::min(from.value_or(end), end);
    }
    return from;
}

// A sound that begins is heard from now on; ahead of time, from where the speaker can still take it in.
void Mixer::Refresh(bool changed)
{
    std::erase_if(m_sources, [](const auto& source) { return source.expired(); });
    std::vector<Sounding> sounding;
    std::size_t begun = 0;
    for (const auto& weak : m_sources) {
        if (!weak.lock()->IsSounding())
            continue;
        const auto known = std::ranges::find_if(m_sounding, [&](const Sounding& was) {
            return !was.source.owner_before(weak) && !weak.owner_before(was.source);
        });
        begun += known == m_sounding.end() ? 1 : 0;
        sounding.push_back({weak, known == m_sounding.end() ? INT64_MAX : known->from});
    }
    const bool others = begun > 0 || sounding.size() - begun < m_sounding.size();
    if (PlaysAhead() && (changed || others))
        TakeBack(m_mixedFrames);
    else if (const auto grown = PlaysAhead() ? GrownFrom() : std::nullopt)
        TakeBack(RunHolding(*grown));
    const std::int64_t beginning = PlaysAhead() ? std::max(m_aheadTo, m_mixedFrames) : m_mixedFrames;
    for (Sounding& each : sounding)
        each.from = std::min(each.from, beginning);
    m_sounding = std::move(sounding);
    if (PlaysAhead())
        MixAhead();
    PlanTicks();
    for (const auto& weak : m_sources) {
        const auto found = std::ranges::find_if(m_sounding, [&](const Sounding& each) {
            return !each.source.owner_before(weak) && !weak.owner_before(each.source);
        });
        weak.lock()->Counted(m_mixedFrames, found == m_sounding.end() ? std::nullopt : std::optional(found->from));
    }
}

// Without the tone filters a sample is only scaled.
void Mixer::Shape(std::size_t from, std::size_t to)
{
    const float* mix = m_mix.data();
    SoundFrame* sound = m_sound.data();
    if (m_shaping.bass != 1 || m_shaping.treble != 1) {
        for (std::size_t i = from; i < to; ++i)
            sound[i] = {static_cast<std::int16_t>(Shaped(mix[2 * i], 0)),
                        static_cast<std::int16_t>(Shaped(mix[2 * i + 1], 1))};
        return;
    }
    // Scaled and clamped in place first, then narrowed: so each loop becomes the processor's vector instructions.
    const float volume = m_shaping.volume;
    float* const samples = m_mix.data();
    for (std::size_t i = 2 * from; i < 2 * to; ++i)
        samples[i] = std::min(std::max(samples[i] * volume, -32768.0F), 32767.0F);
    for (std::size_t i = from; i < to; ++i)
        sound[i] = {static_cast<std::int16_t>(mix[2 * i]), static_cast<std::int16_t>(mix[2 * i + 1])};
}

float Mixer::Shaped(float sample, std::size_t channel)
{
    if (m_shaping.bass != 1 || m_shaping.treble != 1) {
        // The offset keeps the filters from decaying into slow denormal numbers during silence.
        const float input = sample + 1e-6F;
        float& belowBass = m_filters.belowBass[channel];
        float& belowTreble = m_filters.belowTreble[channel];
        const float bass = belowBass += Smoothing(250) * (input - belowBass);
        const float treble = input - (belowTreble += Smoothing(3000) * (input - belowTreble));
        sample += (m_shaping.bass - 1) * bass + (m_shaping.treble - 1) * treble;
    }
    return std::clamp(sample * m_shaping.volume, -32768.0F, 32767.0F);
}

void Mixer::PlanTicks()
{
    if ((m_sounding.empty() || !IsHeard()) && !m_continuous) {
        m_tick.Cancel();
    } else if (!PlaysAhead()) {
        if (!m_tick.IsSet() || m_refillAt) {
            m_refillAt.reset();
            m_tick.Every(kTick, [this] { CatchUp(); });
        }
    } else if (const std::int64_t low = m_aheadTo - kLowFrames;
               !m_tick.IsSet() || !m_refillAt || std::abs(low - *m_refillAt) >= kMovesTheRefill) {
        m_refillAt = low;
        const Duration at(low * 1'000'000 / kSampleRate);
        m_tick.After(std::max(at - m_clock.Now(), Duration::zero()), [this] { CatchUp(); });
    }
    PlanWake();
}

}
