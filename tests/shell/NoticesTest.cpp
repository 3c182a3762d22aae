#include "shell/Lowcell/LowBatteryDlg.h"
#include "shell/Replug/Skin.h"
#include "standins/Playfold/Skin.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

TEST(LowBattery, TheTextBreaksAfterAColonAndIsCutToItsField)
{
    EXPECT_EQ(lowcell::RewriteNotice(u"Note:\r\nlow\n"), u"Note:\n\nlow");
    EXPECT_EQ(lowcell::RewriteNotice(CString(200, u':')).size(), 255);
}

TEST(LowBattery, BeepsAndObeysItsButtonAndOutsideTimers)
{
    Device device;
    device.Registry().SetNumber(u"HKLM\\nls", u"DefaultLCID", 1053);
    device.BootBare();
    device.Start("Lowcell");
    EXPECT_THAT(device.Windows(), HasSubstr("\"QV_LBW\" 57,32 365x208 topmost"));
    EXPECT_TRUE(device.Shows("OBS! Batteriet nästan tomt!"));
    EXPECT_GT(Loudness(device.Listen(1000)), 1000);
    EXPECT_EQ(Loudness(device.Listen(1000)), 0);
    device.Post("QV_LBW", WM_TIMER, 2);
    EXPECT_GT(Loudness(device.Listen(1000)), 1000);

    device.Press(100, 215);
    device.Release(200, 100);
    device.Advance(400);
    EXPECT_GT(device.Look().Count(kPressFill), 500);
    device.Tap(100, 215);
    device.Advance(400);
    EXPECT_FALSE(device.Runs("Lowcell"));

    device.Start("Lowcell");
    device.Post("QV_LBW", WM_TIMER, 1);
    EXPECT_FALSE(device.Runs("Lowcell"));
}

TEST(Submenu, StartsEachPlayerByTouchOrKeys)
{
    EXPECT_TRUE(SkinIsComplete(playfold::kSkin));
    EXPECT_TRUE(SkinIsComplete(replug::kSkin));
    Device device;
    for (const char* player : {"MP3.exe", "Flick.exe", "Viewer.exe", "DMB.exe"})
        device.Install("Witness", device.System() / player);
    device.Boot();
    device.Tap(106, 152);
    EXPECT_TRUE(device.Shows("Pictures"));
    EXPECT_NE(device.Registry().GetNumber(u"HKCU\\Software\\QV\\playfold\\data", u"hwnd").value_or(0), 0);
    for (const char* player : {"MP3.exe", "Flick.exe", "Viewer.exe"}) {
        device.Key("RETURN");
        EXPECT_THAT(device.NewLog(), HasSubstr(player));
        device.Key("RIGHT");
    }
    device.Tap(408, 116);
    EXPECT_THAT(device.NewLog(), HasSubstr("DMB.exe"));
    device.Tap(kBackButtonRect);
    EXPECT_EQ(device.Foreground(), "Homedeck");
}

}
}
