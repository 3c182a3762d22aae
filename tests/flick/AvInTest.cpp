#include "tests/flick/Player.h"

namespace tests {
namespace {

class AvIn : public Player {
protected:
    AvIn() { BootToVideoList(device); }

    bool IsOpen() const { return device.Get("video-field") != "off"; }
};

TEST_F(AvIn, AsksThePortForTheFieldOfTheChosenStandard)
{
    for (const auto& [format, height] : {std::pair{1, "260"}, {0, "295"}, {2, "295"}, {7, "295"}}) {
        device.Registry().SetNumber(kSharedSettings, u"vip format", format);
        device.Tap(kRightButton);
        EXPECT_EQ(device.Get("video-picture"), std::string("720x") + height + " to 480x272, VBI 17");
        EXPECT_TRUE(PictureMoves());
        device.Key("F1");
        EXPECT_TRUE(ListShows());
    }
}

TEST_F(AvIn, ItsBarTakesThePlaceOfThePicturesLastLines)
{
    constexpr Rect kTop = Box(0, 0, 480, 180);
    constexpr Rect kBar = Box(0, 231, 480, 41);
    device.Tap(kRightButton);
    const Screen whole = device.Look();
    device.Tap(kBackButton);
    EXPECT_TRUE(device.Look().SameAs(whole));

    device.Tap(240, 100);
    EXPECT_TRUE(device.Look().SameAs(whole, kTop));
    device.Advance(4999);
    EXPECT_GT(device.Look().Count(kRestFill, kBackButton), 1000);
    device.Advance(1);
    EXPECT_TRUE(device.Look().SameAs(whole, kBar));

    device.Key("RETURN");
    device.Key("RIGHT");
    EXPECT_TRUE(IsLit(kBackButton));
    device.Tap(kBackButton);
    EXPECT_TRUE(ListShows());
}

TEST_F(AvIn, HasAVolumeOfItsOwnAndRebuildsThePortAfterASuspension)
{
    device.Tap(kRightButton);
    device.Key("F9", 7);
    device.Slide("left", -1);
    EXPECT_EQ(device.Get("volume"), "9");

    device.Ctl({"suspend"});
    device.Ctl({"resume"});
    device.Advance(550);
    EXPECT_FALSE(IsOpen());
    device.Advance(50);
    EXPECT_TRUE(PictureMoves());

    device.Key("F7");
    const Bytes config = ReadBytes(device.System() / "FLICK.cfg");
    EXPECT_EQ(std::pair(ReadAt<int>(config, 24), ReadAt<int>(config, 32)), std::pair(5, 9));
}

TEST_F(AvIn, StaysInReachWhenTheProgramIsStartedAgain)
{
    device.Start("Flick", "vip");
    device.Start("Flick");
    device.Start("Flick", "VIP");
    EXPECT_TRUE(IsOpen());
    device.Key("F1");
    EXPECT_TRUE(ListShows());
    PostNamed("WM_FLICK_VIP_STOP");
    device.Key("RIGHT");
    EXPECT_TRUE(IsLit(kBackButton));
}

TEST_F(AvIn, IsTheWholeProgramWhenStartedSo)
{
    device.Key("F1");
    const std::function<void()> kWaysOut[] = {
        [&] { device.Key("F1"); },
        [&] { device.Key("F7"); },
        [&] { device.Key("RETURN", 2); },
        [&] { PostNamed("WM_FLICK_VIP_STOP"); },
        [&] { PostNamed("WM_FLICK_SUS", 1); },
        [&] { PostNamed("UWM_FLICK_EXIT"); },
        [&] { device.Post("QV_FLICK", WM_CLOSE); },
    };
    for (int number = 0; const auto& leave : kWaysOut) {
        SCOPED_TRACE(number++);
        device.Start("Flick", "VIP");
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(device.Get("volume"), "5");
        leave();
        ASSERT_FALSE(device.Runs("Flick"));
        EXPECT_EQ(device.Get("volume"), "10");
    }
}

}
}
