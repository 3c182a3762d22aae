#include "appkit/ScreenParts.h"
#include "shell/Localepick/Skin.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr Rect kYes = Box(76, 209, 94, 37);
constexpr Rect kNo = Box(179, 209, 93, 37);

constexpr Rect Row(int position)
{
    return Box(13, 35 + 37 * position, 455, 37);
}

class LanguageChoice : public testing::Test {
protected:
    bool IsChecked(int position) const { return device.Look().Count(kLightFill, Row(position)) > 50; }
    std::optional<DWORD> Locale() { return device.Registry().GetNumber(u"HKLM\\nls", u"DefaultLCID"); }

    Device device;
};

TEST_F(LanguageChoice, AFirstStartAsksAndRestartsInTheChosenLanguage)
{
    EXPECT_TRUE(SkinIsComplete(localepick::kSkin));
    fs::remove(device.System() / "language.ini");
    device.Boot();
    EXPECT_TRUE(device.Shows("Select language"));
    EXPECT_TRUE(device.Shows("14:05"));
    EXPECT_TRUE(device.Shows("Čeština", Row(0)));
    device.Key("F1");

    device.Tap(Row(1));
    device.Tap(Row(2));
    EXPECT_FALSE(IsChecked(1));
    EXPECT_TRUE(IsChecked(2));
    device.Tap(kOkButtonRect);
    EXPECT_TRUE(device.Shows("Change the language?"));
    device.Tap(kNo);
    EXPECT_TRUE(device.Shows("Deutsch", Row(2)));
    EXPECT_EQ(Locale(), std::nullopt);

    device.Tap(kOkButtonRect);
    device.Tap(kYes);
    device.Advance(7000);
    EXPECT_TRUE(device.Shows("Einstellungen"));
    EXPECT_EQ(ReadText(device.System() / "language.ini"), "[LANGUAGE]\r\nlanguage=1031\r\n");

    device.PowerCut();
    device.Boot();
    EXPECT_TRUE(device.Shows("Einstellungen"));
}

// The registry takes the language but its file does not: the registry gets back what it held, which was nothing.
TEST_F(LanguageChoice, TakesTheRegistryBackWhenTheFileDoesNotTakeTheLanguage)
{
    fs::remove(device.System() / "language.ini");
    device.Boot();
    device.Tap(Row(2));
    device.Tap(kOkButtonRect);
    fs::create_directory(device.System() / "language.ini"); // no file can be put in its place
    device.Tap(kYes);
    device.Advance(7000);
    EXPECT_TRUE(device.Shows("The change could not be saved.", kPopupRect));
    EXPECT_TRUE(device.Shows("Change the language?", kPopupRect));
    EXPECT_EQ(Locale(), std::nullopt);
    EXPECT_TRUE(device.Runs("Localepick"));
    device.Tap(kNo);
    EXPECT_TRUE(device.Shows("Select language"));
}

TEST_F(LanguageChoice, ADamagedRecordAsksAgainAndIsRestoredFromItsCopy)
{
    device.Boot();
    WriteFile(device.System() / "language.ini", "[LANGUAGE]\nlangu");
    device.Ctl({"reboot"});
    device.Start("Puppet");
    device.Advance(1000);
    EXPECT_EQ(device.Foreground(), "Localepick");
    device.Tap(kOkButtonRect);
    EXPECT_EQ(device.Foreground(), "Homedeck");
    EXPECT_THAT(ReadText(device.System() / "language.ini"), HasSubstr("language=2057"));
}

TEST_F(LanguageChoice, ByKeysItEndsTheNavigationAndGivesItThePointsOfInterest)
{
    device.Registry().SetNumber(u"HKLM\\nls", u"DefaultLCID", 1032);
    WriteFile(device.Flash() / "Tavon/POI/stellum_SWE.ovm", "svenska");
    WriteFile(device.Flash() / "Tavon/POI/Stellum/stellum.ovm", "english");
    device.Install("Resident", device.Flash() / "Tavon/Tavon.exe");
    device.BootBare();
    device.Start(R"(\ResidentFlash\Tavon\Tavon.exe)");
    device.Start("Localepick", "/SET");
    EXPECT_TRUE(device.Shows("Ελληνικά", Row(4)));
    EXPECT_TRUE(IsChecked(4));
    EXPECT_TRUE(device.Shows("OK", kOkButtonRect, kGrey));

    device.Key("F10");
    device.Slide("right", -7);
    device.Ctl({"key", "RETURN", "0"});
    EXPECT_TRUE(device.Shows("OK", kOkButtonRect, kGrey));
    device.Key("RETURN");
    EXPECT_TRUE(device.Shows("OK", kOkButtonRect, kWhite));
    for (const char* key : {"LEFT", "RETURN", "RIGHT", "RETURN"})
        device.Key(key);
    EXPECT_EQ(Locale(), 1053);
    EXPECT_FALSE(device.Runs("Tavon"));
    device.Advance(2000);
    EXPECT_EQ(ReadText(device.Flash() / "Tavon/POI/Stellum/stellum.ovm"), "svenska");
}

TEST_F(LanguageChoice, InSetModeEveryWayOutChangesNothing)
{
    device.BootBare();
    device.Start("Puppet");
    const std::function<void()> kWaysOut[] = {[&] { device.Tap(kBackButtonRect); }, [&] { device.Key("F1"); },
                                              [&] { device.Key("F7"); }};
    for (const auto& leave : kWaysOut) {
        EXPECT_THAT(device.Log(), Not(HasSubstr(" 76 0")));
        device.Start("Localepick", "/set");
        device.Tap(Row(2));
        leave();
        EXPECT_FALSE(device.Runs("Localepick"));
    }
    EXPECT_THAT(device.Log(), HasSubstr(" 76 0")) << "the front menu key is broadcast";
    EXPECT_EQ(Locale(), std::nullopt);
}

}
}
