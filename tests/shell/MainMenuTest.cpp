#include "appkit/Messages.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr Rect kNavigation = Box(204, 49, 92, 92);
constexpr Rect kMultimedia = Box(60, 106, 92, 92);
constexpr Rect kSettings = Box(325, 140, 92, 92);
constexpr auto kSettingsKey = u"HKCU\\Software\\QV\\Homedeck\\data";

class MainMenu : public testing::Test {
protected:
    MainMenu() { device.Install("Witness", device.System() / "Setting.exe"); }

    bool Has(COLORREF fill, const Rect& button) const { return device.Look().Count(fill, button) > 2000; }

    Device device;
};

TEST_F(MainMenu, ShowsItsThreeItemsAndWalksTheFocusRound)
{
    device.Boot();
    EXPECT_TRUE(device.Shows("Navigation", {189, 149, 311, 167}));
    EXPECT_TRUE(device.Shows("Multimedia", {3, 206, 209, 224}));
    EXPECT_TRUE(device.Shows("Settings", {264, 240, 478, 258}));
    EXPECT_FALSE(device.Shows("Setlings"));
    const Screen first = device.Look();

    for (const Rect& next : {kSettings, kMultimedia, kNavigation}) {
        device.Key("RIGHT");
        EXPECT_TRUE(Has(kFocusFill, next));
        EXPECT_EQ(device.Look().Count(kFocusFill), device.Look().Count(kFocusFill, next));
    }
    EXPECT_TRUE(device.Look().SameAs(first));
    device.Key("UP");
    EXPECT_TRUE(Has(kFocusFill, kMultimedia));
}

TEST_F(MainMenu, LaunchesOnceInTwoSecondsAndOnlyWhenReleasedInside)
{
    device.Boot();
    device.Press(371, 186);
    EXPECT_TRUE(Has(kPressFill, kSettings));
    device.Release(106, 152);
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("Setting.exe started")));

    device.Tap(kSettings);
    EXPECT_THAT(device.NewLog(), HasSubstr("Setting.exe started"));
    device.Advance(1999);
    device.Key("RETURN");
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("started")));
    device.Advance(1);
    device.Key("RETURN");
    EXPECT_THAT(device.NewLog(), HasSubstr("Setting.exe started"));
}

TEST_F(MainMenu, AsksForTheCardUntilTheNavigationIsThere)
{
    device.Registry().SetNumber(u"HKCU\\Software\\Orvanta", u"IsTop", 1);
    device.Boot({"--trust-cards"});
    const Screen menu = device.Look();
    device.Tap(kNavigation);
    EXPECT_TRUE(device.Shows("SD 카드가 없습니다."));
    device.Advance(2999);
    device.Tap(430, 230);
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("Setting.exe started")));
    device.Advance(1);
    EXPECT_TRUE(device.Look().SameAs(menu));
    EXPECT_EQ(device.Registry().GetNumber(u"HKCU\\Software\\Orvanta", u"IsTop"), 0);

    device.Install("Resident", device.Card() / "_orvanta_/NAVI.EXE");
    device.InsertCard();
    device.Tap(kNavigation);
    EXPECT_TRUE(device.Runs("Navi"));
    EXPECT_EQ(device.Registry().GetNumber(u"HKCU\\Software\\Orvanta", u"IsTop"), 1);
}

TEST_F(MainMenu, KeepsTheBacklightRuleAndSetsTheVideoStandard)
{
    device.Registry().SetNumber(kSettingsKey, u"vip format", 2);
    device.Boot();
    EXPECT_EQ(device.Get("video-format"), "4");

    const struct {
        int day, night, automatic, nightMode, dimming;
        const char* backlight;
    } kCases[] = {{5, 2, 0, 0, 1, "7"}, {5, 2, 1, 0, 1, "4"},  {5, 2, 1, 0, 0, "7"},
                  {5, 2, 1, 1, 0, "4"}, {0, 9, 0, 1, 0, "10"}, {6, 1, 7, 7, 1, "8"}};
    for (const auto& [day, night, automatic, nightMode, dimming, backlight] : kCases) {
        device.Registry().SetNumber(kSettingsKey, u"day br", day);
        device.Registry().SetNumber(kSettingsKey, u"night br", night);
        device.Registry().SetNumber(kSettingsKey, u"auto night", automatic);
        device.Registry().SetNumber(kSettingsKey, u"night mode", nightMode);
        device.Set("dimming", dimming);
        device.Advance(2000);
        EXPECT_EQ(device.Get("backlight"), backlight) << day << night << automatic << nightMode << dimming;
    }
}

TEST_F(MainMenu, IsBusyUntilItIsDeactivatedAndComesBackFromUnderTheUsbWindow)
{
    device.Boot();
    const Screen idle = device.Look();
    device.Post("QV_HOMEDECK", UM_MENU_BUSY);
    EXPECT_FALSE(device.Look().SameAs(idle));
    device.Tap(kSettings);
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("Setting.exe started")));

    device.Start("Puppet", "caption=`USB_connection");
    device.Advance(1199);
    EXPECT_EQ(device.Foreground(), "Puppet");
    device.Advance(801);
    EXPECT_EQ(device.Foreground(), "Homedeck");
    device.Tap(kSettings);
    EXPECT_THAT(device.NewLog(), HasSubstr("Setting.exe started"));

    device.Start("Puppet", "caption=USB_connection");
    device.Advance(2000);
    EXPECT_EQ(device.Foreground(), "Puppet");
}

TEST_F(MainMenu, HidesTheTelevisionOnlyWhileThatShows)
{
    constexpr auto kDmb = u"HKCU\\Software\\QV\\DMB\\data";
    device.Registry().SetNumber(kDmb, u"IsDMBShow", 1);
    device.Boot();
    EXPECT_FALSE(device.Registry().HasKey(u"HKCU\\Software\\QV\\MP3"));
    device.Start("Puppet", R"(caption=TV publish=Software\QV\DMB\data)");
    device.Post("QV_HOMEDECK", WM_KEYDOWN, VK_F7);
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("TV: 1726")));
    device.Registry().SetNumber(kDmb, u"IsDMBShow", 1);
    device.Post("QV_HOMEDECK", WM_KEYDOWN, VK_F7);
    EXPECT_THAT(device.NewLog(), HasSubstr("TV: 1726"));
}

}
}
