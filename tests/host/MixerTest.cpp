#include "host/board/Mixer.h"
#include "host/board/SoundQueue.h"
#include "protocol/Memory.h"

#include <gtest/gtest.h>
#include <ranges>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t FramesOf(host::Duration time)
{
    return static_cast<std::size_t>(time.count() * kSampleRate / 1'000'000);
}

// A sound of which `left` frames are still to be played, as a program's ring holds them.
struct RingSound : host::Mixer::Source {
    bool IsSounding() const override { return left > 0; }
    void AddTo(host::Mixer::Samples mix, std::size_t ahead) const override
    {
        const std::size_t frames = std::min(left - std::min(left, ahead), mix.size() / 2);
        std::for_each(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(2 * frames),
                      [this](float& sample) { sample += level; });
    }
    void PassOver(std::size_t frames) override { left -= std::min(left, frames); }
    std::optional<std::size_t> FramesLeft() const override { return left; }

    std::size_t left = 0;
    float level = 1000;
};

class Mixing : public testing::Test {
protected:
    void Run(host::Duration until)
    {
        while (clock.StepTowards(until))
            ++alarms;
    }

    host::EventLoop loop;
    host::Clock clock{loop, host::Clock::Kind::Manual};
    host::Mixer mixer{clock};
    std::shared_ptr<RingSound> sound = std::make_shared<RingSound>();
    int alarms = 0; // that rang
};

using UnheardMixer = Mixing;
using RecordedMixer = Mixing;

// Sound written after the ring ran dry is played from then on, not counted as played during the silence.
TEST_F(UnheardMixer, NoticesWhenASoundRunsOut)
{
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = kSampleRate / 2;
    });
    Run(1s);
    EXPECT_EQ(sound->left, 0);

    sound->left = kSampleRate; // what a program does before it tells the mixer that its ring had run dry
    mixer.CatchUp();
    Run(1250ms);
    mixer.CatchUp();
    EXPECT_EQ(sound->left, kSampleRate * 3 / 4);
}

TEST_F(UnheardMixer, WakesForOneWhoWaitsAndNotBefore)
{
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = kSampleRate;
    });
    const auto wake = mixer.WakeAfter(kSampleRate / 10);
    EXPECT_TRUE(clock.StepTowards(10s));
    EXPECT_EQ(clock.Now(), 100ms);
    EXPECT_EQ(sound->left, kSampleRate * 9 / 10);
}

// A wait that another event has ended does not wake the host at its moment; one that still waits, at the same
// moment as one that has ended, does.
TEST_F(UnheardMixer, DoesNotWakeForAWaitThatHasEnded)
{
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = FramesOf(10s);
    });
    std::shared_ptr<void> ended = mixer.WakeAfter(FramesOf(100ms));
    const auto waiting = mixer.WakeAfter(FramesOf(300ms));
    std::shared_ptr<void> alsoEnded = mixer.WakeAfter(FramesOf(300ms));
    ended.reset();
    alsoEnded.reset();
    EXPECT_TRUE(clock.StepTowards(5s));
    EXPECT_EQ(clock.Now(), 300ms);
    EXPECT_FALSE(clock.StepTowards(5s)); // the sound runs out only at 10 s
}

// A recording holds a frame for each sample period, silence included, and each sound from the moment that the
// mixer hears of it: a ring filled after it ran dry is not heard before the program says so.
TEST_F(RecordedMixer, HoldsEveryFrameAndEachSoundAtItsMoment)
{
    std::size_t frames = 0;
    std::vector<std::pair<std::size_t, std::size_t>> sounded; // from and to, in frames
    mixer.output.Listen([&](const Sound& sound) {
        for (const SoundFrame& frame : sound) {
            if (frame.left != 0 && (sounded.empty() || sounded.back().second != frames))
                sounded.emplace_back(frames, frames);
            if (frame.left != 0)
                ++sounded.back().second;
            ++frames;
        }
    });
    mixer.SetContinuous(true);
    Run(100ms);
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = FramesOf(100ms);
    });
    Run(240ms);
    sound->left = FramesOf(50ms);
    mixer.CatchUp();
    Run(3s);
    mixer.SetContinuous(false);

    EXPECT_EQ(frames, FramesOf(3s));
    const std::vector<std::pair<std::size_t, std::size_t>> expected{{FramesOf(100ms), FramesOf(200ms)},
                                                                    {FramesOf(240ms), FramesOf(290ms)}};
    EXPECT_EQ(sounded, expected);
}

// A sound card beside the mixer, which takes a period from the speaker's queue each time one is due.
class HeardMixer : public Mixing, public host::Mixer::Player {
protected:
    static constexpr std::size_t kPeriod = 2048;

    HeardMixer() { mixer.SetPlayer(this); }
    ~HeardMixer() override { mixer.SetPlayer(nullptr); }

    void Queue(std::int64_t now, std::int64_t first, const Sound& sound) override
    {
        wakes += now != std::exchange(lastQueued, now) ? 1 : 0;
        card.Queue(now, first, sound);
    }
    std::int64_t TakeBack(std::int64_t from, std::int64_t step) override { return card.TakeBack(from, step); }

    // The card takes a period at each multiple of it.
    void Play(host::Duration until)
    {
        for (host::Duration at{}; (at = host::Duration(std::ssize(heard) * 1'000'000 / kSampleRate)) <= until;) {
            Run(at);
            heard.resize(heard.size() + kPeriod);
            card.Take(std::span(heard).last(kPeriod));
        }
        Run(until);
    }

    // Where the heard sound first has that level, and for how many frames it has it.
    std::pair<std::size_t, std::size_t> Heard(std::int16_t level) const
    {
        const auto first = std::ranges::find(heard, level, &SoundFrame::left);
        return {first - heard.begin(), std::ranges::count(heard, level, &SoundFrame::left)};
    }

    host::SoundQueue card{kPeriod};
    Sound heard;
    int wakes = 0; // at which the mixer gave the card sound
    std::int64_t lastQueued = -1;
};

// Mixed ahead, a sound that begins while another plays is neither cut short nor later than the period being played,
// and the mixer wakes for the speaker a few times a second.
TEST_F(HeardMixer, HearsEachSoundWholeAndWithinAPeriodOfItsMoment)
{
    const auto click = std::make_shared<RingSound>();
    Play(100ms);
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = FramesOf(1500ms);
    });
    Play(700ms);
    const int wakesBefore = wakes;
    mixer.Change([&] {
        mixer.Add(click);
        click->left = FramesOf(20ms);
        click->level = 500;
    });
    Play(3s);

    const auto [soundFrom, soundFrames] = Heard(1000);
    const auto [clickFrom, clickFrames] = Heard(1500);
    EXPECT_EQ(soundFrames + clickFrames, FramesOf(1500ms));
    EXPECT_EQ(clickFrames, FramesOf(20ms));
    EXPECT_GE(clickFrom - soundFrom, FramesOf(600ms));
    EXPECT_LE(clickFrom - soundFrom, FramesOf(600ms) + kPeriod + 256);
    EXPECT_EQ(sound->left, 0);
    EXPECT_EQ(click->left, 0);
    EXPECT_LE(wakesBefore, 2);
}

TEST_F(HeardMixer, HearsAChangeWithinAPeriodWithoutAGap)
{
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = FramesOf(2s);
    });
    Play(1s);
    mixer.Shape({.volume = 0.5});
    Play(3s);

    const auto [loudFrom, loudFrames] = Heard(1000);
    const auto [softFrom, softFrames] = Heard(500);
    EXPECT_EQ(softFrom, loudFrom + loudFrames);
    EXPECT_EQ(loudFrames + softFrames, FramesOf(2s));
    EXPECT_GE(loudFrom + loudFrames, FramesOf(1s));
    EXPECT_LE(loudFrom + loudFrames, FramesOf(1s) + kPeriod + 256);
}

// A player that the host hears from once a second, as it draws its position, keeps the speaker's lead up, and the
// mixer then never wakes for the speaker on its own.
TEST_F(HeardMixer, IsKeptAheadByAPlayersEventsWithoutWakingForIt)
{
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = FramesOf(10s);
    });
    for (host::Duration second = 1s; second <= 8s; second += 1s) {
        Play(second - 1ms);
        if (second == 2s)
            alarms = 0;
        mixer.PassTime(); // after the player's event, as a writer waiting for room has it done
    }
    Play(8s);
    EXPECT_EQ(alarms, 0);
    EXPECT_EQ(Heard(1000), std::pair(std::size_t{0}, heard.size()));
}

// The queue keeps the card near the device's time, whatever pace the card keeps.
TEST(SpeakerQueue, KeepsTheCardNearTheDevicesTime)
{
    constexpr std::size_t kPeriod = 1024;
    const Sound second(kSampleRate, {7, 7});
    std::array<SoundFrame, kPeriod> taken{};
    // Where the card first plays the sound, how many frames of it it plays, and whether it plays them without a gap.
    const auto play = [&](host::SoundQueue& queue) {
        Sound played;
        for (std::size_t period = 0; period < 200; ++period) {
            queue.Take(taken);
            played.insert(played.end(), taken.begin(), taken.end());
        }
        const auto first = std::ranges::find(played, 7, &SoundFrame::left) - played.begin();
        const auto last = played.rend() - std::ranges::find(std::views::reverse(played), 7, &SoundFrame::left);
        const auto frames = std::ranges::count(played, 7, &SoundFrame::left);
        return std::tuple(first, frames, last - first == frames);
    };

    host::SoundQueue fast(kPeriod); // has played half a second by the time the device's clock has moved none
    fast.Queue(0, 0, second);
    for (int period = 0; period < 21; ++period)
        fast.Take(taken);
    fast.Queue(0, kSampleRate, second);
    const auto [fastFrom, fastFrames, fastWhole] = play(fast);
    EXPECT_EQ(fastFrom, 0) << "no silence first";
    EXPECT_TRUE(fastWhole) << "nor a gap";
    EXPECT_GT(fastFrames, 2 * kSampleRate - 21 * std::ptrdiff_t{kPeriod}) << "but some frames twice";

    host::SoundQueue slow(kPeriod); // has played nothing by half a second
    slow.Queue(0, 0, second);
    slow.Queue(kSampleRate / 2, kSampleRate, second);
    const auto [slowFrom, slowFrames, slowWhole] = play(slow);
    EXPECT_EQ(slowFrom, 0);
    EXPECT_TRUE(slowWhole) << "no jump";
    EXPECT_LT(slowFrames, 2 * kSampleRate) << "but some frames left out";

    host::SoundQueue given(kPeriod); // what the card has been given is not given again, nor taken back
    given.Queue(0, 0, Sound(1000, {1, 1}));
    given.Take(std::span(taken).first(300));
    given.Queue(0, 900, Sound(200, {2, 2}));
    EXPECT_EQ(given.TakeBack(100, 256), 356);
    given.Queue(0, 356, Sound(100, {3, 3}));
    given.Take(taken);
    EXPECT_EQ(std::ranges::count(taken, 1, &SoundFrame::left), 56);
    EXPECT_EQ(std::ranges::count(taken, 2, &SoundFrame::left), 0);
    EXPECT_EQ(std::ranges::count(taken, 3, &SoundFrame::left), 100);
}

}

namespace {

// What a program reads of its ring's count between the host's catch-ups.
TEST(SoundRingCount, GoesOnWithTheDevicesTimeAsTheHostSaid)
{
    struct Case {
        std::int64_t passesFrom, now;
        bool looped;
        std::uint64_t played;
    };
    constexpr std::int64_t kStands = wire::SoundRing::kStands;
    for (const auto& [passesFrom, now, looped, played] : std::vector<Case>{
             {kStands, 5000, false, 100}, // stopped, or run dry: it stands
             {900, 1500, false, 600},     // counted at 1000, so from there
             {1200, 1500, false, 400},    // a sound that begins after the count
             {1200, 1100, false, 100},    // and has not begun yet
             {1000, 9000, false, 3000},   // no further than what was written
             {1000, 9000, true, 8100},    // unless it goes round
         }) {
        wire::SoundRing ring{};
        ring.written = 3000;
        ring.played = 100;
        ring.countedAt = 1000;
        ring.passesFrom = passesFrom;
        EXPECT_EQ(ring.PlayedAt(now, looped), played) << passesFrom << " " << now;
    }
}

}
