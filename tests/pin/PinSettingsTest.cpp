#include "pin/Pin/Skin.h"
#include "tests/pin/Keypad.h"

namespace tests {
namespace {

constexpr Rect kLockRow = Box(13, 42, 455, 37);
constexpr Rect kChangeRow = Box(13, 79, 455, 37);

class PinSettings : public KeypadTest {
protected:
    void OpenWith(const Bytes& record, const Device::Words& options = {})
    {
        Store(record);
        device.BootBare(options);
        device.Start("Pin");
    }

    void SwitchLock() const
    {
        device.Tap(kLockRow);
        Enter("1230");
    }

    testing::AssertionResult LockShows(const std::string& value) const
    {
        return device.Shows("PIN request at start: " + value, kLockRow);
    }
};

TEST(PinSettingsSkin, IsComplete)
{
    EXPECT_TRUE(SkinIsComplete(pin::kSkin));
}

TEST_F(PinSettings, SetsTheFirstCodesWhichTheNextStartDemands)
{
    device.Boot();
    device.Start("Pin");
    EXPECT_TRUE(device.Shows("example.com/puk"));
    EXPECT_TRUE(device.Shows("14:05"));
    device.Tap(kLockRow);
    EXPECT_TRUE(Acknowledge("Please choose a PIN first."));
    Enter("1230");
    Enter("1230");
    EXPECT_TRUE(Acknowledge("PIN accepted. Now choose a PUK."));
    Enter("98");
    EXPECT_TRUE(Acknowledge("Please enter four digits."));
    Enter("9876");
    EXPECT_TRUE(device.Shows("Repeat new PUK"));
    Enter("9877");
    EXPECT_TRUE(Acknowledge("The PUKs do not match."));
    EXPECT_EQ(Stored(), PinRecord::Blank().Encode());
    Enter("9876");
    Enter("9876");
    EXPECT_EQ(Stored(), Record(3, 3, 0));
    EXPECT_TRUE(Acknowledge("PIN and PUK are set."));

    EXPECT_TRUE(LockShows("Off"));
    SwitchLock();
    EXPECT_TRUE(LockShows("On"));
    device.Tap(kOkButtonRect);
    EXPECT_FALSE(device.Runs("Pin"));
    EXPECT_THAT(device.Log(), Not(testing::ContainsRegex("1230|9876")));

    device.PowerCut();
    device.Boot();
    EXPECT_FALSE(device.Runs("Homedeck"));
    Enter("1230");
    EXPECT_TRUE(device.Runs("Homedeck"));
}

TEST_F(PinSettings, OnlyTheListsOkStoresASwitch)
{
    OpenWith(Record(3, 3, 0));
    SwitchLock();
    device.Tap(kLockRow);
    Enter("1111");
    EXPECT_EQ(Stored(), Record(2, 3, 0));
    EXPECT_TRUE(Acknowledge("Wrong PIN."));
    device.Tap(kBackButtonRect);
    EXPECT_TRUE(LockShows("Off"));

    SwitchLock();
    device.Tap(kBackButtonRect);
    EXPECT_FALSE(device.Runs("Pin"));
    EXPECT_EQ(Stored(), Record(3, 3, 0));

    device.Start("Pin");
    SwitchLock();
    SwitchLock();
    device.Set("mcu-write-failures", 1);
    device.Tap(kOkButtonRect);
    EXPECT_FALSE(device.Runs("Pin"));
    EXPECT_EQ(device.Get("mcu-write-failures"), "1");
}

TEST_F(PinSettings, ChangingThePinUndoesAPendingSwitch)
{
    OpenWith(Record(3, 3, 1));
    SwitchLock();
    device.Tap(kChangeRow);
    EXPECT_TRUE(device.Shows("Enter current PIN"));
    EXPECT_TRUE(device.Shows("OK", kOkButtonRect, kGrey));
    Enter("1230");
    Enter("5005");
    Enter("5005");
    EXPECT_TRUE(Acknowledge("The PIN has been changed."));
    EXPECT_TRUE(LockShows("On"));
    device.Tap(kOkButtonRect);
    EXPECT_EQ(Stored(), (Bytes{5, 0, 0, 5, 9, 8, 7, 6, 3, 3, 1}));
}

TEST_F(PinSettings, BackAfterThePukKeepsTheOldPin)
{
    OpenWith(Record(0, 2, 0));
    device.Tap(kChangeRow);
    EXPECT_TRUE(Acknowledge("PIN blocked. The PUK is needed."));
    EXPECT_TRUE(device.Shows("2", Box(440, 26, 40, 22)));
    Enter("9876");
    Enter("7777");
    device.Tap(kBackButtonRect);
    SwitchLock();
    device.Tap(kOkButtonRect);
    EXPECT_EQ(Stored(), Record(3, 3, 1));
}

TEST_F(PinSettings, TheLastWrongPukBlocksTheProgramAndTheNextStart)
{
    OpenWith(Record(0, 1, 0));
    device.Tap(kLockRow);
    device.Tap(kMessageOk);
    Enter("1111");
    device.Tap(kBackButtonRect);
    device.Key("F7");
    EXPECT_TRUE(Acknowledge("Wrong PUK. The device is locked."));
    EXPECT_TRUE(device.Shows("Wrong PUK. The device is locked."));

    device.PowerCut();
    device.Boot();
    EXPECT_TRUE(device.Shows("PUK Code Error! System Block!"));
}

TEST_F(PinSettings, AFailedWriteIsNeverCalledAChange)
{
    OpenWith(Record(3, 3, 0));
    device.Tap(kChangeRow);
    Enter("1230");
    Enter("5005");
    device.Set("mcu-write-failures", 1);
    Enter("5005");
    EXPECT_TRUE(Acknowledge("Saving failed. Please try again."));
    EXPECT_TRUE(device.Shows("Enter new PIN"));
    device.Tap(kBackButtonRect);

    SwitchLock();
    device.Set("mcu-write-failures", 1);
    device.Tap(kOkButtonRect);
    device.Advance(kLongestSignal);
    EXPECT_TRUE(Acknowledge("Saving failed. Please try again."));
    EXPECT_EQ(Stored(), Record(3, 3, 0));
    device.Tap(kOkButtonRect);
    EXPECT_EQ(Stored(), Record(3, 3, 1));
}

TEST_F(PinSettings, NeverWritesARecordThatItCouldNotRead)
{
    OpenWith(Record(1, 3, 1), {"--set", "mcu-read-failures=2"});
    device.Tap(kLockRow);
    Enter("0000");
    EXPECT_TRUE(Acknowledge("Saving failed. Please try again."));
    EXPECT_EQ(Stored(), Record(1, 3, 1));
    device.Tap(kBackButtonRect);
    EXPECT_TRUE(LockShows("On"));
}

TEST_F(PinSettings, FollowsTheSliderAndTheKeysAndTakesTheSettingsWithIt)
{
    Store(Record(3, 3, 0));
    device.BootBare();
    device.Start("Setting");
    device.Key("F10");
    device.Tap(394, 70);
    device.Slide("left", -1);
    EXPECT_TRUE(HasFocus(kLockRow));
    device.Slide("right", -1);
    EXPECT_TRUE(HasFocus(kChangeRow));
    device.Key("RETURN");

    const std::pair<const char*, Rect> kWalk[] = {
        {"LEFT", Digit('5')},     {"DOWN", Digit('0')}, {"DOWN", kBackButtonRect},
        {"RIGHT", kOkButtonRect}, {"UP", Digit('6')},   {"UP", Digit('1')},
        {"UP", kErase},           {"LEFT", kErase}};
    for (const auto& [key, button] : kWalk) {
        device.Key(key);
        EXPECT_TRUE(HasFocus(button)) << key;
    }
    device.Key("F7");
    EXPECT_EQ(device.Ctl({"ps"}), "");
}

}
}
