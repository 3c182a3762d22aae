#pragma once

#include "host/kernel/Kernel.h"

#include <set>

namespace host {

// Adds up everything that sounds, at the pace of the device's clock.
class Mixer {
public:
    // Left and right in turn, on the scale of 16-bit samples.
    using Samples = std::span<float>;

    class Source : public Object {
    public:
        virtual bool IsSounding() const = 0;
        virtual void AddTo(Samples mix) = 0;

        // Lets that many frames go by as if they had been heard.
        virtual void PassOver(std::size_t frames) = 0;

        // How long it sounds on, as far as it knows.
        virtual std::optional<std::size_t> FramesLeft() const { return std::nullopt; }
    };

    struct Shaping {
        float volume = 1;
        float bass = 1;
        float treble = 1;
    };

    explicit Mixer(Clock& clock) : m_clock(clock), m_tick(clock), m_wake(clock) {}

    // It is mixed for as long as it lives.
    void Add(const std::shared_ptr<Source>& source) { m_sources.push_back(source); }

    // Mixes up to this moment, so that the change is heard from now on and not before.
    void Change(const Action& change);
    void Shape(const Shaping& shaping);

    // Nothing comes out while nothing sounds, unless it has to be continuous, as a recording is: then one frame
    // comes out for each sample period of the device's time, silence included.
    void SetContinuous(bool continuous);

    // A speaker hears the output. While neither it nor a recording does, the sources are only played through,
    // and only when asked: mixing what nobody hears, or waking up for it, would be work for nothing.
    void SetHeard(bool heard);
    Signal<const Sound&> output;

    // Something waits for that many more frames to be played, and learns of it after the next event.
    void WakeAfter(std::size_t frames);

private:
    bool IsHeard() const { return m_heard || m_continuous; }
    void CatchUp();
    void Mix(std::size_t frames);
    void PlanTicks();
    void PlanWake();
    void Shape();
    float Shaped(float sample, std::size_t channel);

    Clock& m_clock;
    Alarm m_tick;
    Alarm m_wake;
    std::set<std::int64_t> m_wakes; // the frames at which something waits
    std::vector<std::weak_ptr<Source>> m_sources;
    Shaping m_shaping;
    bool m_continuous = false;
    bool m_heard = false;
    std::vector<float> m_mix;
    Sound m_sound;
    std::int64_t m_mixedFrames = 0;
    std::vector<std::weak_ptr<Source>> m_sounding; // since then
    std::array<float, 2> m_belowBass{};
    std::array<float, 2> m_belowTreble{};
};

}
