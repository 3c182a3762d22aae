#include "tests/factory/Tool.h"

namespace tests {
namespace {

using SoundTool = Tool;

TEST_F(SoundTool, LoopsTheChosenFile)
{
    device.Start("Sound");
    EXPECT_GT(LevelAt(device.Listen(200), 523), 2000);
    device.Key("UP");
    EXPECT_TRUE(device.Shows("Sample wave file 4", kScreen, 0xFFFFFF));
    EXPECT_GT(LevelAt(device.Listen(200), 110), 2000);

    device.Tap(200, 120);
    device.Press(200, 155);
    device.Release(200, 190);
    device.Advance(6000);
    EXPECT_GT(LevelAt(device.Listen(200), 1000), 2000);

    fs::remove(device.System() / "test3.wav");
    device.Key("F3");
    EXPECT_EQ(Loudness(device.Listen(200)), 0);
    device.Tap(240, 235);
    EXPECT_FALSE(device.Runs("Sound"));
}

TEST_F(SoundTool, SetsTheVolumeWithAPause)
{
    device.Start("Sound");
    const double loudest = Loudness(device.Listen(200));
    device.Key("LEFT");
    EXPECT_EQ(Loudness(device.Listen(200)), 0);
    EXPECT_THAT(Loudness(device.Listen(200)), testing::AllOf(testing::Gt(0), testing::Lt(loudest)));
    EXPECT_EQ(device.Get("volume"), "9");
    EXPECT_TRUE(device.Shows("95%"));

    for (const auto& [x, level] : {std::pair(120, 0), {135, 1}, {335, 1}, {234, 5}, {334, 10}}) {
        device.Tap(x, 55);
        device.Advance(300);
        EXPECT_EQ(device.Get("volume"), std::to_string(level)) << x;
    }
    device.Key("F9");
    device.Advance(300);
    EXPECT_TRUE(device.Shows("100%"));
}

TEST_F(SoundTool, LeavesTheFullLevelBehindHoweverItEnds)
{
    for (const bool byButton : {true, false}) {
        device.Start("Sound");
        device.Key("LEFT", 3);
        device.Advance(600);
        EXPECT_EQ(device.Get("volume"), "8");
        byButton ? device.Tap(240, 235) : device.Key("ESCAPE");
        EXPECT_FALSE(device.Runs("Sound"));
        EXPECT_EQ(device.Get("volume"), "10");
    }
}

class Jigcheck : public Tool {
protected:
    static constexpr Rect kLineOut = Units(135, 54, 128, 17);
    static constexpr Rect kExit = Units(7, 119, 122, 24);

    Jigcheck() { device.Start("Jigcheck"); }

    // The channels that sound, and the labels that are lit.
    std::string Channels() const
    {
        const Sound sound = device.Listen(100);
        const Screen screen = device.Look();
        const auto lit = [&](int x) { return screen.Count(RGB(0, 0, 128), Units(x, 76, 52, 18)) > 0; };
        return fmt::format("{:d}{:d} {:d}{:d}", Loudness(sound, Ear::Left) > 0, Loudness(sound, Ear::Right) > 0,
                           lit(137), lit(203));
    }
};

TEST_F(Jigcheck, PlaysBothChannelsThenEachAlone)
{
    device.Tap(kLineOut);
    EXPECT_EQ(device.Get("volume"), "5");
    EXPECT_EQ(Channels(), "11 11");
    device.Advance(2200);
    device.Tap(kLineOut);
    EXPECT_EQ(Channels(), "10 10");
    device.Advance(1400);
    EXPECT_EQ(Channels(), "01 01");
    device.Advance(1000);
    EXPECT_EQ(Channels(), "00 00");

    fs::remove(device.System() / "test2.wav");
    device.Tap(kLineOut);
    EXPECT_EQ(Channels(), "00 11");
    device.Advance(500);
    device.Tap(kExit);
    device.Advance(100);
    EXPECT_FALSE(device.Runs("Jigcheck"));
    EXPECT_EQ(device.Get("volume"), "10");
}

TEST_F(Jigcheck, ShowsTheCarsLinesAndDrivesMuteAndVolume)
{
    device.Set("speed-pulse", 50);
    device.Advance(2000);
    EXPECT_TRUE(device.Shows("50", Units(6, 68, 57, 14)));
    EXPECT_TRUE(device.Shows("ON", Units(65, 68, 62, 14)));
    EXPECT_TRUE(device.Shows("LOW"));
    device.Set("dimming", 1);
    device.Advance(3000);
    EXPECT_TRUE(device.Shows("HIGH"));
    device.Set("ac", 0);
    device.Advance(500);
    EXPECT_TRUE(device.Shows("OFF", Units(65, 68, 62, 14)));

    device.Tap(Units(135, 7, 128, 28));
    EXPECT_EQ(device.Get("mute"), "1");
    EXPECT_TRUE(device.Shows("LED ON"));

    device.Tap(242, 170);
    device.Key("RIGHT", 3);
    EXPECT_EQ(device.Get("volume"), "10") << "the slider alone sets nothing";
    device.Tap(Units(139, 114, 57, 28));
    EXPECT_EQ(device.Get("volume"), "2");
}

TEST_F(Jigcheck, GivesTheMuteLineAndTheVolumeBackHoweverItEnds)
{
    for (const bool byExit : {true, false}) {
        if (!device.Runs("Jigcheck"))
            device.Start("Jigcheck");
        device.Tap(Units(135, 7, 128, 28));
        device.Tap(Units(139, 114, 57, 28));
        EXPECT_EQ(device.Get("mute") + device.Get("volume"), "14");
        byExit ? device.Tap(kExit) : device.Post("", WM_CLOSE); // its frame has no caption
        device.Advance(100);
        EXPECT_FALSE(device.Runs("Jigcheck"));
        EXPECT_EQ(device.Get("mute") + device.Get("volume"), "010") << byExit;
    }
}

class Beamcheck : public Tool {
protected:
    bool Lit(const Rect& key) const { return device.Look().Count(RGB(0xFF, 0xB7, 0x4D), key) > 100; }
    bool Sounds(double hertz) const { return LevelAt(device.Listen(100), hertz) > 2000; }
};

TEST_F(Beamcheck, AsksForTheTenKeysInTurn)
{
    constexpr Rect kFirst = Box(145, 104, 33, 16);
    device.Start("Beamcheck");
    for (const bool lit : {true, false, true}) {
        device.Advance(500);
        EXPECT_EQ(Lit(kFirst), lit);
    }
    device.Key("F16");
    EXPECT_TRUE(Sounds(220));
    for (int key = 15; key < 24; ++key) {
        device.Key(fmt::format("F{}", key));
        EXPECT_TRUE(Lit(kScreen) && !Lit(kFirst)) << key;
        EXPECT_TRUE(Sounds(1320)) << key;
    }
    device.Key("F24");
    EXPECT_TRUE(Lit(kFirst));
    EXPECT_TRUE(Sounds(784));

    device.Key("F1");
    device.Advance(500);
    device.Key("F1");
    EXPECT_TRUE(device.Runs("Beamcheck"));
    device.Advance(499);
    device.Key("F1");
    EXPECT_FALSE(device.Runs("Beamcheck"));
}

TEST_F(Beamcheck, CanBeSeenAndClosedWithoutItsFiles)
{
    for (const char* file : {"KEY1.bmp", "KEY2.bmp", "beamcheck1.wav"})
        fs::remove(device.System() / file);
    device.Start("Beamcheck");
    device.Key("F15");
    EXPECT_GT(device.Look().Count(kLightFill, Box(133, 117, 15, 30)), 50);
    device.Tap(300, 40);
    EXPECT_TRUE(device.Runs("Beamcheck"));
    device.Tap(300, 10);
    EXPECT_FALSE(device.Runs("Beamcheck"));
}

}
}
