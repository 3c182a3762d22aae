#include "appkit/ScreenParts.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr Rect kCounter = Box(227, 1, 82, 20);

constexpr Rect Row(int position)
{
    return Box(13, 35 + 37 * position, 455, 37);
}

class ScreenWindow : public testing::Test {
protected:
    ScreenWindow() { device.BootBare(); }

    void Open(const std::string& options = {})
    {
        device.Ctl({"reboot"});
        device.Start("ListScreen", options);
        device.NewLog();
    }

    Device device;
};

TEST_F(ScreenWindow, ReportsTouchesAsItsVersionAndLayoutSay)
{
    const struct {
        const char* options;
        Point at;
        const char* onPress;
        const char* onRelease;
    } kCases[] = {
        {"", {20, 80}, "item 1 102;", ""},
        {"old", {20, 80}, "item 1 102;", "up 20 80;"},
        {"release", {20, 80}, "", "item 1 102;"},
        {"", {82, 231}, "pressed 0 0;down 82 231;", "released 0 0;up 82 231;"},
        {"", {5, 5}, "down 5 5;", "up 5 5;"},
        {"", {470, 100}, "start 5 7;down 470 100;", "up 470 100;"},
        {"", {470, 36}, "edge 1 0;down 470 36;", "up 470 36;"},
        {"jump release", {470, 219}, "down 470 219;", "start 7 7;up 470 219;"},
        {"jump steps", {470, 100}, "start 2 7;down 470 100;", "up 470 100;"},
    };
    for (const auto& [options, at, onPress, onRelease] : kCases) {
        Open(options);
        device.Press(at.x, at.y);
        EXPECT_THAT(device.NewLog(), testing::MatchesRegex(std::string("(start 0 7;)?") + onPress)) << options;
        device.Release(at.x, at.y);
        EXPECT_EQ(device.NewLog(), onRelease) << options;
    }
}

TEST_F(ScreenWindow, KeysWalkTheListAndTheButtonsAndLeaveNoStalePixel)
{
    Open();
    const Screen first = device.Look();
    EXPECT_TRUE(device.Shows("...", TitleLabel().rect));
    device.Key("DOWN", 12);
    EXPECT_TRUE(device.Shows("Item number 12", Row(4)));
    EXPECT_TRUE(device.Shows("12 / 12", kCounter));
    EXPECT_THAT(device.NewLog(), testing::EndsWith("start 7 7;edge 2 0;"));
    device.Key("UP", 12);
    EXPECT_THAT(device.NewLog(), testing::EndsWith("start 0 7;edge 3 0;"));

    for (const char* activated : {"pressed 0 0;", "pressed 1 0;"}) {
        device.Key("RIGHT");
        device.Key("DOWN");
        device.Key("RETURN");
        EXPECT_THAT(device.NewLog(), testing::EndsWith(activated));
    }
    device.Key("RIGHT", 2);
    EXPECT_TRUE(device.Look().SameAs(first));

    device.Key("LEFT");
    device.Key("RETURN", 2);
    EXPECT_THAT(device.NewLog(), testing::EndsWith("start 7 7;edge 0 0;"));
    EXPECT_TRUE(device.Shows("8 / 12", kCounter));
    EXPECT_EQ(device.Look().Count(kMagenta), 0);
}

TEST_F(ScreenWindow, AToggleStaysDownUntilItIsTouchedAgain)
{
    Open();
    device.Tap(kBackButtonRect);
    EXPECT_GT(device.Look().Count(kPressFill, kBackButtonRect), 1000);
    device.Tap(kBackButtonRect);
    EXPECT_EQ(device.Look().Count(kPressFill, kBackButtonRect), 0);
}

TEST_F(ScreenWindow, RefusesWhatIsOutOfRangeAndWorksWithoutItsPictures)
{
    EXPECT_TRUE(device.PassesChecks("ListScreen", "checks"));
    fs::remove(device.System() / "Setting/background_set.bmp");
    WriteFile(device.System() / "Setting/btn_set-list-check.bmp", "BM, but damaged");
    EXPECT_TRUE(device.PassesChecks("ListScreen", "checks old"));
    EXPECT_THAT(device.Log(), HasSubstr(R"(Image not found: \ResidentFlash\System\Setting\btn_set-list-check.bmp)"));
}

TEST(Status, BatteryAndClockFollowTheSystemsRules)
{
    CBatteryGauge gauge(3);
    for (const auto& [percent, frame] : {std::pair<BYTE, int>{0, 3}, {25, 0}, {26, 1}, {255, 1}, {75, 2}, {100, 3}})
        EXPECT_EQ(gauge.Read({0, percent}), frame) << int{percent};
    EXPECT_EQ(gauge.Read({AC_LINE_ONLINE, 10}), CBatteryGauge::kCharging);
    EXPECT_EQ(ClockText({.wHour = 12, .wMinute = 5}, false), u"00:05 pm");
    EXPECT_EQ(ClockText({.wHour = 11, .wMinute = 59}, false), u"11:59 am");
    EXPECT_EQ(ClockText({.wHour = 23, .wMinute = 0}, true), u"23:00");
}

}
}
