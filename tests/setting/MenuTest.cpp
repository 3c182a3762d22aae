#include "setting/ProductInfo.h"
#include "setting/Skin.h"
#include "tests/setting/Settings.h"

namespace tests {
namespace {

TEST(SettingsSkin, IsComplete)
{
    EXPECT_TRUE(SkinIsComplete(setting::kSkin));
}

TEST_F(Settings, TurnsItsTwoPagesAndKeepsTheStatusUpToDate)
{
    Start();
    const Screen first = device.Look();
    for (const char* text : {"Settings", "Language", "Time", "Display", "Factory settings", "Calibration", "14:05"})
        EXPECT_TRUE(device.Shows(text));
    device.Key("F10");
    for (const char* text : {"2 / 2", "Product information", "Day / night", "Protection", "Click sound", "Video input"})
        EXPECT_TRUE(device.Shows(text));
    device.Key("F11");
    device.Key("RIGHT", 4);
    EXPECT_TRUE(HasFocus(kTiles[4]));
    device.Key("RIGHT", 3);
    EXPECT_TRUE(device.Look().SameAs(first));

    device.Set("ac", 0);
    device.Advance(3000);
    EXPECT_FALSE(device.Look().SameAs(first, Box(354, 11, 27, 14)));
    device.Advance(57'000);
    EXPECT_TRUE(device.Shows("14:06"));
}

TEST_F(Settings, TakesOneKeyInTwoSecondsAndClosesFromAnyScreen)
{
    device.Install("Witness", device.System() / "Localepick.exe");
    Start();
    Open(kLanguage);
    EXPECT_THAT(device.NewLog(), HasSubstr("witness: [/set]"));
    device.Advance(kKeyPause - 1);
    device.Tap(kTiles[kLanguage]);
    device.Key("F1");
    device.Key("F7");
    EXPECT_THAT(device.NewLog(), Not(HasSubstr("witness")));
    device.Advance(1);
    device.Tap(kTiles[kCalibration]);
    device.Advance(kKeyPause);
    Back();
    EXPECT_TRUE(device.Shows("Calibrate the touch screen now?"));
    device.Key("F7");
    EXPECT_FALSE(device.Runs("Setting"));

    device.Start("Setting");
    Back();
    EXPECT_FALSE(device.Runs("Setting"));
}

TEST_F(Settings, ComesBackFromUnderTheUsbWindowOnly)
{
    device.BootBare();
    device.Start("Setting");
    for (const auto& [caption, winner] : {std::pair{"caption=`USB_link", "Setting"}, {"caption=Other", "Puppet"}}) {
        device.Start("Puppet", caption);
        device.Advance(1200);
        EXPECT_EQ(device.Foreground(), winner);
    }
}

TEST_F(Settings, IgnoresNotificationsThatNoPageSent)
{
    Start();
    Open(kVideo);
    const Screen page = device.Look();
    for (const unsigned message : {1054, 1055, 1056, 1057, 1074, 1075})
        device.Post("", message, 0);
    for (const long row : {-1, 1, 1000})
        device.Post("", 1065, row);
    device.Post("", UM_TOUCHSENSOR_DOWN, kRightSlider, INT32_MAX);
    EXPECT_TRUE(device.Look().SameAs(page));
}

TEST_F(Settings, ShowsTheProductsVersionsWhateverTheFilesHold)
{
    Start();
    Open(kProduct);
    for (const char* text : {"Tavon 5.2", "Operating system:", "Korvel 1.0.0.0", "www.example.com"})
        EXPECT_TRUE(device.Shows(text));
    device.Key("F1");

    WriteFile(device.Flash() / "mapdata/a.txt", "");
    WriteFile(device.Flash() / "mapdata/Europe.MAP", "");
    WriteFile(device.Flash() / "tavon/info.txt", "Build 77\r\n2026-03-04\r\nmore");
    WriteFile(device.System() / "info.txt", std::string(100'000, 'x'));
    Open(kProduct);
    EXPECT_TRUE(device.Shows("Europe.MAP", Box(240, 60, 240, 16)));
    EXPECT_TRUE(device.Shows("Build 77", Box(240, 85, 240, 16)));
    EXPECT_TRUE(device.Shows("2026-03-04", Box(240, 99, 240, 16)));
    EXPECT_TRUE(device.Shows("xxx...", Box(240, 123, 240, 16)));
    EXPECT_FALSE(device.Shows("more"));
    Back();
    EXPECT_TRUE(IsOnMenu());
}

TEST(InfoFile, GivesItsFirstTwoLinesOfAtMost99Bytes)
{
    const std::tuple<std::string, CString, CString> kCases[] = {
        {"", u"", u""},
        {"1.0", u"1.0", u""},
        {"1.0\r\ntoday\r\nrest", u"1.0\n", u"today\n"},
        {std::string(100, 'x') + "\ntoday", CString(99, u'x'), u"x\n"},
    };
    for (const auto& [file, version, date] : kCases) {
        EXPECT_EQ(setting::ParseInfoFile(file).version, version);
        EXPECT_EQ(setting::ParseInfoFile(file).date, date);
    }
}

TEST_F(Settings, CalibrationCorrectsTheTouchesForGood)
{
    const auto touchCrosses = [&](int miss, int lastMiss) {
        for (const Point cross : {Point{240, 136}, {48, 40}, {48, 232}, {432, 232}})
            device.Tap(cross.x + miss, cross.y);
        device.Tap(432 + lastMiss, 40);
    };
    Start();
    Open(kCalibration);
    device.Key("RETURN");
    EXPECT_FALSE(device.Shows("Calibrate the touch screen now?"));
    Open(kCalibration);
    device.Tap(kYes);
    device.Key("F1");
    EXPECT_TRUE(IsOnMenu());

    Open(kCalibration);
    device.Tap(kYes);
    touchCrosses(0, 40);
    EXPECT_TRUE(device.Shows("1 / 5"));
    touchCrosses(15, 15);
    EXPECT_TRUE(IsOnMenu());

    device.Ctl({"reboot"});
    device.Start("Setting");
    device.Tap(kBackButtonRect.right + 10, 250);
    EXPECT_FALSE(device.Runs("Setting"));
}

}
}
