#include "tests/music/Player.h"

#include <cmath>

namespace tests {
namespace {

class Core : public Player {
protected:
    using Config = std::array<std::int32_t, 4>;

    void Store(const Config& config) const { WriteFile(device.System() / "MP3.cfg", BytesOf(config)); }

    Bytes Leave() const
    {
        device.Key("F1");
        device.Advance(100);
        EXPECT_FALSE(device.Runs("MP3"));
        return ReadBytes(device.System() / "MP3.cfg");
    }
};

double Decibels(double level, double reference)
{
    return 20 * std::log10(level / reference);
}

TEST_F(Core, KeepsItsSettingsAndLeavesTheSoundAsItFoundIt)
{
    Put("A.mp3", Tone(400));
    Start();
    EXPECT_EQ(Leave(), BytesOf(Config{6, 0, 0, 0}));

    device.Start("MP3");
    device.Advance(400);
    for (const Rect& place : {kRepeat, kShuffle, Row(0), kEqualizer})
        device.Tap(place);
    device.Key("F9");
    EXPECT_EQ(Leave(), BytesOf(Config{7, 1, 1, 2}));
    EXPECT_EQ(device.Get("volume"), "10");
    EXPECT_EQ(device.Get("tone"), "0x0f0f");
    EXPECT_EQ(device.Registry().GetNumber(u"HKCU\\Software\\QV\\MP3\\data", u"hwnd"), 0);

    device.Start("MP3");
    EXPECT_EQ(device.Get("tone"), "0x0d03");
}

TEST_F(Core, VolumeGuidanceAndMuteAreHeard)
{
    Put("A.wav", Generate("aevalsrc=0.9*sin(2*PI*400*t):d=20", "wav"));
    Put("B.mp3", Tone(600));
    Store({20});
    StartPlaying();
    const double full = Loudness(Hear());
    EXPECT_NEAR(full, 0.9 * 32768 / std::sqrt(2), 100);

    Post(UM_VOICE_GUIDANCE_BEGIN);
    EXPECT_NEAR(Decibels(Loudness(Hear()), full), -70, 1);
    EXPECT_EQ(device.Get("volume"), "10");
    Post(UM_MP3_MUTE, 1);
    Post(UM_VOICE_GUIDANCE_END);
    EXPECT_EQ(Pitch(), 0);
    Post(UM_MP3_MUTE, 0);
    EXPECT_NEAR(Loudness(Hear()), full, 10);

    device.Key("F8", 3);
    EXPECT_NEAR(Decibels(Loudness(Hear()), full), -6, 0.1);
    device.Slide("left", -30);
    device.Advance(300);
    EXPECT_EQ(Pitch(), 0);
    device.Slide("left", 7);
    EXPECT_NEAR(Decibels(Loudness(Hear()), full), -21, 0.1);

    Post(UM_MP3_MUTE, 1);
    device.Tap(kNext);
    device.Advance(1000);
    EXPECT_EQ(Pitch(), 0) << "the next track is muted too";
    device.Tap(kStop);
    EXPECT_EQ(device.Get("volume"), "3") << "it is the video's for as long as the music is muted";
    Post(UM_MP3_MUTE, 0);
    EXPECT_EQ(device.Get("volume"), "10");
}

TEST_F(Core, EachPresetShapesBassAndTreble)
{
    Put("A.wav", Generate("aevalsrc=0.2*(sin(2*PI*50*t)+sin(2*PI*15000*t)):d=20", "wav"));
    Store({16});
    StartPlaying();
    const Sound flat = Hear();
    const std::tuple<const char*, double, double> presets[] = {
        {"Classic", -9, 6}, {"Jazz", 6, -4.5}, {"Rock", 4.5, 6}, {"Pop", 0, 7.5}, {"Normal", 0, 0}};
    for (const auto& [name, bass, treble] : presets) {
        device.Tap(kEqualizer);
        EXPECT_TRUE(device.Shows(name, kEqualizer));
        const Sound sound = Hear();
        EXPECT_NEAR(Decibels(LevelAt(sound, 50), LevelAt(flat, 50)), bass, 1.5) << name;
        EXPECT_NEAR(Decibels(LevelAt(sound, 15000), LevelAt(flat, 15000)), treble, 1.5) << name;
    }
}

TEST_F(Core, OutlivesADeadCodecAndASilentDriver)
{
    PutThreeTones();
    StartPlaying();
    device.Set("codec", "silent");
    device.Set("audio-driver", "silent");
    device.Tap(kEqualizer);
    EXPECT_THAT(device.Log(), HasSubstr("Timeout in read ac97"));
    device.Key("F9", 2);
    device.Tap(kNext);
    EXPECT_TRUE(device.Shows("B.mp3", kTitle)) << "the volume keys do not hold up the screen";
    device.Key("F1");
    device.Advance(1200);
    EXPECT_FALSE(device.Runs("MP3"));
}

TEST_F(Core, PausesForAnotherProgramUntilAfterTheNextWakeUp)
{
    PutThreeTones();
    StartPlaying();
    const auto suspendRequest = [&](const char* lParam) {
        device.Ctl({"post", "QV_MP3", "WM_FLICK_SUS", "0", lParam});
    };
    const auto sleepAndWake = [&] {
        device.Ctl({"suspend"});
        device.Ctl({"resume"});
    };
    suspendRequest("1");
    EXPECT_EQ(Pitch(), 400);
    suspendRequest("0");
    device.Tap(kPlay);
    sleepAndWake();
    device.Advance(1800);
    EXPECT_EQ(Pitch(), 0);
    EXPECT_EQ(Pitch(), 400);

    sleepAndWake();
    device.Tap(kStop);
    device.Advance(2500);
    EXPECT_EQ(Pitch(), 0) << "a track that was stopped meanwhile stays stopped";
}

TEST_F(Core, PlaysOnWhileHiddenAndComesBackWhenStartedAgain)
{
    Put("A.mp3", Tone(400, 70));
    StartPlaying();
    const Screen before = device.Look();
    device.Key("F7");
    EXPECT_FALSE(device.Shows("A.mp3"));
    EXPECT_EQ(Pitch(), 400);

    device.Set("ac", 0);
    device.Advance(60'000);
    device.Start("MP3");
    EXPECT_EQ(device.ProcessIds("MP3").size(), 1);
    EXPECT_EQ(device.Foreground(), "MP3");
    EXPECT_TRUE(device.Shows("14:06"));
    EXPECT_FALSE(device.Look().SameAs(before, Box(354, 11, 27, 14))) << "the battery is no longer charging";
    device.Key("F1");
    device.Advance(100);
    EXPECT_FALSE(device.Runs("MP3"));
}

TEST_F(Core, SurvivesAnyNumbersInItsOwnMessages)
{
    PutThreeTones();
    StartPlaying();
    for (const long number : {-1L, 3L, 1L << 31, (1L << 31) - 1})
        for (const unsigned message : {1054, 1055, 1057, 1065, 1067, 1074, 1075, 1076, 1100, 1101, 1425})
            for (const long wParam : {1L, number})
                device.Post("QV_MP3", message, wParam, number);
    device.Advance(2000);
    EXPECT_TRUE(device.Runs("MP3"));
}

}
}
