#include "host/board/Mixer.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A sound of which `left` frames are still to be played, as a program's ring holds them.
struct RingSound : host::Mixer::Source {
    bool IsSounding() const override { return left > 0; }
    void AddTo(host::Mixer::Samples mix) override { PassOver(mix.size() / 2); }
    void PassOver(std::size_t frames) override { left -= std::min(left, frames); }
    std::optional<std::size_t> FramesLeft() const override { return left; }

    std::size_t left = 0;
};

class UnheardMixer : public testing::Test {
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

}
