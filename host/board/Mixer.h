#pragma once

#include "host/kernel/Kernel.h"

#include <deque>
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

        // Adds what it sounds from that many frames after the one it has come to, which stays where it is.
        virtual void AddTo(Samples mix, std::size_t ahead) const = 0;

        // Lets that many frames go by as if they had been heard.
        virtual void PassOver(std::size_t frames) = 0;

        // How long it sounds on, as far as it knows.
        virtual std::optional<std::size_t> FramesLeft() const { return std::nullopt; }

        // After every change and catch-up: the frame that it has been played up to, and the frame from which it
        // goes on with the device's time, if it sounds.
        virtual void Counted(std::int64_t /*at*/, std::optional<std::int64_t> /*passesFrom*/) {}
    };

    // A speaker plays the sound a little ahead of the device's time, as a sound card is fed, and gives back what a
    // change has made stale before it is played. Frames are counted in the device's time.
    class Player {
    public:
        virtual ~Player() = default;

        // The sound from `first` on, while the device's time stands at frame `now`.
        virtual void Queue(std::int64_t now, std::int64_t first, const Sound& sound) = 0;

        // Forgets what it holds from the first of `from`, `from` + `step`, `from` + 2 `step`... that it has not begun
        // to play, and returns that frame.
        virtual std::int64_t TakeBack(std::int64_t from, std::int64_t step) = 0;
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

    // Brings the mixer up to this moment, as a program that looks at its ring needs it; a ring that had run dry
    // sounds again from now on.
    void CatchUp();

    // Only lets the device's time go by for what sounds, as a writer that waits for room needs it after each event;
    // and once a speaker's lead has run down by a third, tops it up, so that a player's events keep it up and the
    // mixer's own alarm seldom has to wake the host.
    void PassTime();

    // Nothing comes out while nothing sounds, unless it has to be continuous, as a recording is: then one frame
    // comes out for each sample period of the device's time, silence included, on `output` as each becomes due.
    void SetContinuous(bool continuous);
    Signal<const Sound&> output;

    // A speaker hears the mix ahead of time. While neither it nor a recording does, the sources are only played
    // through, and only when asked: mixing what nobody hears, or waking up for it, would be work for nothing.
    void SetPlayer(Player* player);

    // Something waits for that many more frames to be played, and learns of it after the next event. The mixer wakes
    // for it while what is returned is held: a wait that another event has ended lets go of it, so that its moment
    // does not wake the host for nothing.
    [[nodiscard]] std::shared_ptr<void> WakeAfter(std::size_t frames);

private:
    // The state of the tone filters, which run on from one frame to the next.
    struct Filters {
        std::array<float, 2> belowBass{};
        std::array<float, 2> belowTreble{};
    };
    // A source that sounds, from the frame at which it began to: ahead of time a sound that begins while the
    // speaker plays on begins where the speaker can still take it in, so that none of it is lost.
    struct Sounding {
        std::weak_ptr<Source> source;
        std::int64_t from = 0;
    };
    // Where the sound mixed ahead of time begins a run that can be given back, and the filters there.
    struct Mark {
        std::int64_t frame;
        Filters filters;
    };

    bool IsHeard() const { return m_player || m_continuous; }
    bool PassTimeOnly(); // false when no time had gone by
    bool PlaysAhead() const { return m_player && !m_continuous; }
    void Refresh(bool changed);
    void Mix(std::size_t frames);
    void MixAhead();
    void MixBlock(std::int64_t frames);
    void ForEachSounding(const std::function<void(Source&, std::int64_t since)>& each) const;
    void TakeBack(std::int64_t from);
    std::optional<std::int64_t> GrownFrom() const;
    std::int64_t RunHolding(std::int64_t frame) const;
    void PlanTicks();
    void PlanWake();
    void Shape(std::size_t from, std::size_t to);
    float Shaped(float sample, std::size_t channel);

    Clock& m_clock;
    Alarm m_tick;
    Alarm m_wake;
    std::multiset<std::int64_t> m_wakes;                             // the frames at which something waits
    std::shared_ptr<Mixer*> m_self = std::make_shared<Mixer*>(this); // for a wait that outlives the mixer
    Duration m_wakeAt{};
    std::vector<std::weak_ptr<Source>> m_sources;
    Shaping m_shaping;
    bool m_continuous = false;
    Player* m_player = nullptr;
    std::vector<float> m_mix;
    Sound m_sound;
    Filters m_filters;
    std::int64_t m_mixedFrames = 0;
    std::vector<Sounding> m_sounding;       // since then
    std::optional<std::int64_t> m_refillAt; // ahead of time, the frame at which the mixer wakes to top the lead up

    // Ahead of time: how far the player has been given sound, where each of its runs begins, and where each sound
    // that was to run out before that was found to end.
    std::int64_t m_aheadTo = 0;
    std::deque<Mark> m_marks;
    std::vector<std::pair<std::weak_ptr<Source>, std::int64_t>> m_endsAhead;
};

}
