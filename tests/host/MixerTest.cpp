#include "host/board/Mixer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr std::size_t FramesOf(host::Duration time)
{
    return static_cast<std::size_t>(time.count() * kSampleRate / 1'000'000);
}

// A sound of which `left` frames are still to be played, as a program's ring holds them.
struct RingSound : host::Mixer::Source {
    bool IsSounding() const override { return left > 0; }
    void AddTo(host::Mixer::Samples mix) override
    {
        const std::size_t frames = std::min(left, mix.size() / 2);
        std::fill_n(mix.begin(), 2 * frames, 1000.0F);
        PassOver(frames);
    }
    void PassOver(std::size_t frames) override { left -= std::min(left, frames); }
    std::optional<std::size_t> FramesLeft() const override { return left; }

    std::size_t left = 0;
};

class Mixing : public testing::Test {
protected:
    void Run(host::Duration until)
    {
        while (clock.StepTowards(until)) {
        }
    }

    host::EventLoop loop;
    host::Clock clock{loop, host::Clock::Kind::Manual};
    host::Mixer mixer{clock};
    std::shared_ptr<RingSound> sound = std::make_shared<RingSound>();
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
    mixer.Change([] {});
    Run(1250ms);
    mixer.Change([] {});
    EXPECT_EQ(sound->left, kSampleRate * 3 / 4);
}

TEST_F(UnheardMixer, WakesForOneWhoWaitsAndNotBefore)
{
    mixer.Change([&] {
        mixer.Add(sound);
        sound->left = kSampleRate;
    });
    mixer.WakeAfter(kSampleRate / 10);
    EXPECT_TRUE(clock.StepTowards(10s));
    EXPECT_EQ(clock.Now(), 100ms);
    EXPECT_EQ(sound->left, kSampleRate * 9 / 10);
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
    mixer.Change([] {});
    Run(3s);
    mixer.SetContinuous(false);

    EXPECT_EQ(frames, FramesOf(3s));
    const std::vector<std::pair<std::size_t, std::size_t>> expected{{FramesOf(100ms), FramesOf(200ms)},
                                                                    {FramesOf(240ms), FramesOf(290ms)}};
    EXPECT_EQ(sounded, expected);
}

}
