#include "tests/flick/Player.h"

#include <fmt/core.h>

namespace tests {
namespace {

constexpr COLORREF kSelectedText = 0xCEBA6B;
constexpr Rect kCounter{200, 2, 300, 22};

using VideoListScreen = Player;

TEST_F(VideoListScreen, NeedsTheMarkerRunsOnceAndClosesItsNeighbours)
{
    device.BootBare();
    device.Start("Flick");
    EXPECT_FALSE(device.Runs("Flick"));

    device.Start("Homedeck");
    device.Start("Puppet", R"(caption=Submenu publish=Software\QV\playfold\data)");
    device.Advance(100);
    device.Start("Flick");
    EXPECT_FALSE(device.Runs("Puppet"));
    EXPECT_THAT(device.Log(), testing::ContainsRegex("Submenu: [45][0-9]{4} 0 0")); // the viewer's exit, broadcast
    EXPECT_TRUE(device.Shows("Demo.wmv", Row(0)));

    device.Post("QV_FLICK", UM_SHOW_WINDOW, 0);
    EXPECT_FALSE(ListShows());
    device.Start("Flick");
    EXPECT_EQ(device.ProcessIds("Flick").size(), 1);
    EXPECT_TRUE(ListShows());

    device.Advance(2000); // the main menu has its own eye on that window for a while
    device.Start("Puppet", "caption=`USB_connection topmost=1");
    device.Advance(1200);
    EXPECT_TRUE(ListShows());
    device.Key("F1");
    EXPECT_FALSE(device.Runs("Flick"));
}

TEST_F(VideoListScreen, FindsTheVideosOfBothVolumesASecondAfterTheLastChange)
{
    for (const char* file : {"zoo.wmv", "a/MapData/map.wmv", ".cache/CLIP.WmV", ".secret.wmv", "song.wma", "b/a.wmv"})
        WriteFile(device.Card() / file, "");
    WriteFile(device.Stick() / "Zebra.wmv", "");
    BootToVideoList(device);
    EXPECT_TRUE(device.Shows("1 of 3", kCounter));

    device.Key("DOWN");
    device.InsertStick();
    device.Advance(500);
    device.Post("QV_FLICK", WM_DEVICECHANGE);
    device.Advance(999);
    EXPECT_TRUE(device.Shows("2 of 3", kCounter));
    device.Advance(1);
    EXPECT_TRUE(device.Shows("1 of 4", kCounter));
    for (int row = 0; const char* name : {"CLIP.WmV", "Zebra.wmv", "a.wmv", "zoo.wmv"})
        EXPECT_TRUE(device.Shows(name, Row(row++)));

    device.Ctl({"sd", "eject"});
    device.Ctl({"usb", "eject"});
    device.Advance(1000);
    const Screen empty = device.Look();
    EXPECT_FALSE(empty.Shows("of", kCounter));
    device.Key("RETURN");
    device.Tap(Row(0));
    EXPECT_TRUE(device.Look().SameAs(empty));
}

TEST_F(VideoListScreen, ARescanDuringAScanIsQueuedAndTheStaleListDropped)
{
    device.BootBare({"--sd", device.Card()});
    EXPECT_TRUE(device.PassesChecks("RescanChecks", "queued"));
}

TEST_F(VideoListScreen, ScrollsByKeysSliderAndScrollBar)
{
    for (int i = 1; i <= 12; ++i)
        WriteFile(device.Card() / fmt::format("Clip {:02}.wmv", i), "");
    BootToVideoList(device);
    const Screen first = device.Look();

    device.Key("DOWN", 4);
    device.Key("F10");
    device.Slide("right", -1);
    device.Slide("left", -1);
    EXPECT_TRUE(device.Shows("Clip 03.wmv", Row(0), 0xFFFFFF));
    EXPECT_TRUE(device.Shows("Clip 07.wmv", Row(4), kSelectedText));
    device.Tap(455, 222);
    EXPECT_TRUE(device.Shows("Clip 12.wmv", Row(4), kSelectedText));
    EXPECT_TRUE(device.Shows("12 of 12", kCounter));
    device.Tap(455, 32);
    device.Key("UP", 7);
    EXPECT_TRUE(device.Look().SameAs(first));
}

TEST_F(VideoListScreen, WalksTheFocusRoundAndActsOnlyOnAReleaseInside)
{
    BootToVideoList(device);
    const Screen idle = device.Look();
    for (const Rect& next : {kBackButton, kRightButton, kMiddleButton, kBackButton}) {
        device.Key("LEFT");
        EXPECT_TRUE(IsLit(next));
    }
    device.Ctl({"key", "RETURN", "0"});
    device.Slide("left", 1);
    EXPECT_TRUE(device.Look().SameAs(idle));

    device.Press(40, 250);
    EXPECT_TRUE(IsLit(kBackButton));
    device.Release(440, 250);
    EXPECT_TRUE(device.Look().SameAs(idle));
    device.Key("RIGHT");
    device.Key("RETURN");
    EXPECT_FALSE(device.Runs("Flick"));
}

TEST_F(VideoListScreen, KeepsItsClockAndBatteryUpToDate)
{
    constexpr Rect kBattery = Box(362, 12, 27, 14);
    BootToVideoList(device);
    EXPECT_TRUE(device.Shows("14:05"));
    device.Registry().SetNumber(kSharedSettings, u"time format", 0);
    device.Set("ac", 0);
    device.Set("battery", 10);
    device.Advance(60'000);
    EXPECT_TRUE(device.Shows("02:06 pm"));

    const Screen low = device.Look();
    for (const auto& [percent, looksLow] : {std::pair{80, false}, {255, true}}) {
        device.Set("battery", percent);
        device.Advance(3000);
        EXPECT_EQ(device.Look().SameAs(low, kBattery), looksLow);
    }
}

}
}
