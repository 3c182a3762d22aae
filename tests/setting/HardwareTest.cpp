#include "tests/setting/Settings.h"

namespace tests {
namespace {

class HardwareSettings : public Settings {
protected:
    // The level, 1 to 8, that the backlight shines at.
    int Level() const { return std::stoi(device.Get("backlight")) - 2; }

    bool TapsClick() const
    {
        device.Advance(100);
        device.Tap(240, 12);
        return Loudness(device.Listen(20)) > 100;
    }
};

TEST_F(HardwareSettings, BrightnessIsPreviewedAndStoredOnlyByThePagesOk)
{
    device.Registry().SetNumber(kKey, u"day br", 77);
    device.Registry().Set(kKey, u"night br", {host::Registry::kText, ToWideBytes(u"5")});
    Start();
    Open(kDisplay);
    EXPECT_TRUE(device.Shows("Day brightness: 8", Row(0)));
    EXPECT_TRUE(device.Shows("Night brightness: 3", Row(1)));
    Choose(0, -3);
    EXPECT_EQ(Level(), 5);
    Ok();

    device.Tap(Row(1));
    EXPECT_EQ(Level(), 3);
    Ok();
    device.Tap(Row(0));
    EXPECT_EQ(Level(), 1);
    Back();
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Stored(u"day br"), 77);
    Ok();
    EXPECT_EQ(Stored(u"night br"), 3);
    device.Ctl({"reboot"});
    EXPECT_EQ(Level(), 5);
}

TEST_F(HardwareSettings, LeavingUndoesAPreview)
{
    Start();
    for (const char* key : {"F1", "F7"}) {
        Open(kDisplay);
        Choose(0, -6);
        Ok();
        device.Advance(kKeyPause);
        EXPECT_EQ(Level(), 2);
        device.Key(key);
        EXPECT_EQ(Level(), 8);
    }
    EXPECT_EQ(Stored(u"day br"), std::nullopt);
}

TEST_F(HardwareSettings, TheNightFlagsRuleTheBacklight)
{
    device.Registry().SetNumber(kKey, u"night br", 2);
    Start({"--set", "dimming=1"});
    Open(kDayNight);
    device.Tap(Row(1));
    EXPECT_TRUE(device.Shows("Night mode: On", Row(1)));
    EXPECT_EQ(Level(), 2);
    Back();
    EXPECT_EQ(Level(), 8);

    Open(kDayNight);
    device.Tap(Row(0));
    EXPECT_TRUE(device.Shows("Automatic night mode: On", Row(0)));
    EXPECT_EQ(Level(), 2);
    Ok();
    device.Ctl({"reboot"});
    for (const int dimming : {0, 1}) {
        device.Set("dimming", dimming);
        device.Advance(2000);
        EXPECT_EQ(Level(), dimming ? 2 : 8);
    }
}

TEST_F(HardwareSettings, TheClickSoundsAtOnceAndBackPutsItBack)
{
    device.Registry().SetNumber(u"HKCU\\ControlPanel\\Volume", u"Screen", 0x10003);
    Start();
    Open(kClick);
    EXPECT_TRUE(device.Shows("Click sound: Off", Row(0)));
    device.Tap(Row(0));
    EXPECT_TRUE(TapsClick());
    Back();
    EXPECT_FALSE(TapsClick());

    Open(kClick);
    device.Tap(Row(0));
    Ok();
    device.Ctl({"reboot"});
    EXPECT_TRUE(TapsClick());
}

TEST_F(HardwareSettings, TheVideoStandardReachesTheInput)
{
    Start();
    Open(kVideo);
    Choose(0, 2);
    Ok();
    EXPECT_TRUE(device.Shows("Video standard: SECAM", Row(0)));
    EXPECT_EQ(device.Get("video-format"), "1");
    Ok();
    EXPECT_EQ(device.Get("video-format"), "4");
    device.PowerOff();
    device.Boot();
    EXPECT_EQ(device.Get("video-format"), "4");
}

TEST_F(HardwareSettings, TheUsbFunctionIsStoredOnlyWhenTheDriverTookIt)
{
    device.Registry().SetNumber(kKey, u"mtp", 7);
    Start();
    device.Set("usb-driver", "absent");
    Open(kFactory);
    EXPECT_FALSE(device.Shows("USB: M", Row(2)));
    Choose(2, 2);
    Ok();
    Ok();
    EXPECT_EQ(Stored(u"mtp"), 7);

    device.Set("usb-driver", "ok");
    Open(kFactory);
    Choose(2, 2);
    Ok();
    Ok();
    EXPECT_EQ(device.Get("usb-function"), "Mass_Storage_Class");
    device.PowerOff();
    device.Boot();
    device.Advance(5000);
    EXPECT_EQ(device.Get("usb-function"), "Mass_Storage_Class");
}

TEST_F(HardwareSettings, MtpNeedsACard)
{
    Start();
    Open(kFactory);
    Choose(2, 1);
    Ok();
    Ok();
    EXPECT_TRUE(device.Shows("MTP needs an SD card."));
    device.Tap(kMessageOk);
    EXPECT_TRUE(device.Shows("USB: Microsoft ActiveSync", Row(2)));
    Ok();
    EXPECT_FALSE(IsOnMenu());

    device.InsertCard();
    Choose(2, 1);
    Ok();
    Ok();
    EXPECT_EQ(device.Get("usb-function"), "Mtp_Class");
    EXPECT_EQ(Stored(u"mtp"), 1);
    device.PowerOff();
    device.Boot();
    EXPECT_EQ(device.Get("usb-function"), "Mtp_Class");
}

TEST_F(HardwareSettings, AWriteThatFailsIsReportedAndTheValueStillApplies)
{
    device.BootBare();
    device.Start("Setting");
    Open(kDisplay);
    Choose(0, -1);
    Ok();
    Ok();
    EXPECT_THAT(device.Log(), HasSubstr("Setting/ REG_DAY_BR write failed!"));
    EXPECT_EQ(Level(), 7);
}

}
}
