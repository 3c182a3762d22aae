#include "pin/Startguard/Skin.h"
#include "tests/pin/Keypad.h"

namespace tests {
namespace {

constexpr Rect kTries = Box(440, 8, 40, 28);
constexpr Rect kEcho = Box(32, 56, 360, 35);

class StartLock : public KeypadTest {
protected:
    void BootWith(const Bytes& record)
    {
        Store(record);
        device.Boot();
    }

    bool HasStarted() const { return device.Runs("Homedeck"); }
};

TEST(StartLockSkin, IsComplete)
{
    EXPECT_TRUE(SkinIsComplete(startguard::kSkin));
}

TEST_F(StartLock, BlanksANewChipAndLetsTheDeviceStart)
{
    device.Boot();
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(Stored(), PinRecord::Blank().Encode());
}

TEST_F(StartLock, HoldsTheStartUntilTheRightPin)
{
    BootWith(Record(3, 3, 1));
    EXPECT_TRUE(device.Shows("Enter PIN"));
    EXPECT_TRUE(device.Shows("OK", kOkButtonRect, kGrey));
    Enter("");
    EXPECT_TRUE(Acknowledge("Please enter four digits."));
    EXPECT_TRUE(device.Shows("3", kTries));

    Enter("123");
    device.Tap(Digit('6').left + 5, Digit('6').top + 5);
    EXPECT_TRUE(Acknowledge("Wrong PIN."));
    EXPECT_TRUE(device.Shows("2", kTries));
    EXPECT_FALSE(device.Shows("*", kEcho));
    EXPECT_FALSE(HasStarted());

    Enter("1230");
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(Stored(), Record(3, 3, 1));
    EXPECT_THAT(device.Log(), Not(testing::ContainsRegex("1230|9876")));
}

TEST_F(StartLock, EchoesFourDigitsAndSoundsItsThreeSignals)
{
    BootWith(Record(3, 3, 1));
    device.Tap(kErase);
    EXPECT_EQ(device.Get("wave-volume"), "0x6666");
    EXPECT_GT(LevelAt(device.Listen(100), 523), 1000);
    device.Advance(400);
    EXPECT_EQ(device.Get("wave-volume"), "0xffff");

    Type("1239");
    EXPECT_TRUE(device.Shows("****", kEcho));
    EXPECT_EQ(Loudness(device.Listen(100)), 0);
    Type("5");
    EXPECT_GT(Loudness(device.Listen(500)), 500);
    EXPECT_FALSE(device.Shows("*****", kEcho));
    device.Tap(kOkButtonRect);
    EXPECT_GT(LevelAt(device.Listen(80), 392), 1000);
    device.Advance(120);
    device.Key("RETURN");

    Type("1239");
    device.Tap(kErase);
    Type("0");
    device.Tap(kOkButtonRect);
    EXPECT_GT(LevelAt(device.Listen(100), 660), 1000);
}

TEST_F(StartLock, CanBeWorkedWithTheKeysAlone)
{
    BootWith(Record(3, 3, 1));
    for (const char* key : {"RETURN", "RIGHT", "RETURN", "RIGHT", "RETURN", "DOWN", "RIGHT", "RIGHT", "RETURN", "DOWN"})
        device.Key(key);
    EXPECT_TRUE(HasFocus(kOkButtonRect));
    device.Key("DOWN");
    EXPECT_TRUE(HasFocus(kErase));
    device.Key("UP");
    device.Key("RETURN");
    device.Advance(kLongestSignal);
    EXPECT_TRUE(HasStarted());
}

TEST_F(StartLock, IsRecoveredWithThePukAndANewPin)
{
    BootWith(Record(1, 1, 1));
    Enter("1111");
    EXPECT_TRUE(Acknowledge("PIN blocked. Please enter the PUK."));
    EXPECT_TRUE(device.Shows("Enter PUK"));
    EXPECT_TRUE(device.Shows("3", kTries));
    Enter("1230");
    EXPECT_TRUE(Acknowledge("Wrong PUK."));

    device.Ctl({"reboot"});
    EXPECT_TRUE(device.Shows("Enter PUK"));
    EXPECT_TRUE(device.Shows("2", kTries));
    Enter("9876");
    EXPECT_TRUE(device.Shows("Enter new PIN"));
    Enter(ToUtf8(PinRecord::NotSetCode()));
    EXPECT_TRUE(Acknowledge("This code is not allowed."));
    Enter("4455");
    EXPECT_TRUE(device.Shows("Repeat new PIN"));
    Enter("4456");
    EXPECT_TRUE(Acknowledge("The PINs do not match."));
    Enter("4455");
    Enter("4455");
    EXPECT_FALSE(HasStarted());
    EXPECT_TRUE(Acknowledge("The PIN has been changed."));
    EXPECT_TRUE(HasStarted());
    EXPECT_EQ(Stored(), (Bytes{4, 4, 5, 5, 9, 8, 7, 6, 3, 3, 1}));
}

TEST_F(StartLock, BlocksForGoodAfterTheLastPuk)
{
    BootWith(Record(0, 1, 1));
    Enter("1111");
    EXPECT_TRUE(device.Shows("example.com/puk"));
    EXPECT_TRUE(Acknowledge("Wrong PUK. The device is locked."));
    EXPECT_TRUE(device.Shows("Wrong PUK. The device is locked."));

    device.Ctl({"reboot"});
    EXPECT_TRUE(Acknowledge("PUK Code Error! System Block!"));
    for (const int button : {9, 8, 7, 6, 11})
        device.Post("*", 1064, button);
    device.Advance(kLongestSignal);
    EXPECT_TRUE(device.Shows("PUK Code Error! System Block!"));
    EXPECT_FALSE(HasStarted());
    EXPECT_EQ(Stored(), Record(0, 0, 1));
}

TEST_F(StartLock, NoKeyMessageOrKillGetsPast)
{
    BootWith(Record(2, 3, 1));
    for (int key = 1; key <= 255; ++key)
        device.Key(std::to_string(key));
    device.Advance(kLongestSignal);
    for (const unsigned message : {WM_CREATE, WM_DESTROY, WM_CLOSE, WM_COMMAND, WM_TIMER, 1054U, 1074U, WM_QUIT}) {
        for (const int wParam : {0, 11, 12, -1}) {
            device.Post("*", message, wParam);
            device.Advance(kLongestSignal);
            EXPECT_FALSE(HasStarted()) << message << " " << wParam;
        }
    }
    device.Kill("Startguard");
    device.Advance(kLongestSignal);
    EXPECT_FALSE(HasStarted());
    EXPECT_TRUE(device.Shows("2", kTries));
    Enter("1230");
    EXPECT_TRUE(HasStarted());
}

TEST_F(StartLock, APowerCutAtTheFirstSoundWinsNoTry)
{
    BootWith(Record(3, 3, 1));
    Type("1111");
    device.Press(240, 250);
    device.PowerCut();
    device.Boot();
    EXPECT_TRUE(device.Shows("2", kTries));
}

TEST_F(StartLock, TellsNothingAboutACodeWhoseTryCannotBeStored)
{
    BootWith(Record(3, 3, 1));
    device.Set("mcu-write-failures", 2);
    for (const char* code : {"1111", "1230"}) {
        Enter(code);
        EXPECT_TRUE(Acknowledge("Saving failed. Please try again."));
    }
    EXPECT_FALSE(HasStarted());
    Enter("1230");
    EXPECT_TRUE(HasStarted());
}

TEST_F(StartLock, ReadsTwiceBeforeItGivesUp)
{
    Store(Record(3, 3, 1));
    device.Boot({"--set", "mcu-read-failures=1"});
    EXPECT_FALSE(HasStarted());
    device.Set("mcu-read-failures", 2);
    device.Ctl({"reboot"});
    EXPECT_TRUE(HasStarted());
    EXPECT_THAT(device.Log(), HasSubstr("======= Second PIN BOOT : Micom Error !!! ===="));
    EXPECT_EQ(Stored(), Record(3, 3, 1));
}

}
}
