#include "pin/Startguard/Skin.h"
#include "tests/pin/Keypad.h"

#include <csignal>

namespace tests {
namespace {

using testing::ThrowsMessage;

constexpr Rect kTries = Box(440, 8, 40, 28);
constexpr Rect kEcho = Box(32, 56, 360, 35);
constexpr auto kNoSystem = "System Folder does not exist";
constexpr auto kRepair = "The system must be repaired.";
constexpr auto kLocked = "the start-up lock is on";

class StartLock : public KeypadTest {
protected:
    void BootWith(const Bytes& record)
    {
        Store(record);
        device.Boot();
    }

    bool HasStarted() const { return device.Runs("Homedeck"); }

    void LendTheFlash() const { device.Ctl({"flash", "lend"}); }
    void ChooseUsb(int function)
    {
        device.Registry().SetNumber(u"HKLM\\Drivers\\OTG", u"DefaultFunction", function);
        device.Registry().SetNumber(u"HKCU\\Software\\QV\\Homedeck\\data", u"mtp", function);
    }
};

// A device that the lock holds, and the lock screen on which it does.
struct Held {
    const char* name;
    Bytes record;
    const char* screen;
};

void PrintTo(const Held& held, std::ostream* out)
{
    *out << held.name;
}

class HeldStart : public StartLock, public testing::WithParamInterface<Held> {};

INSTANTIATE_TEST_SUITE_P(, HeldStart,
                         testing::Values(Held{"LockOn", KeypadTest::Record(3, 3, 1), "Enter PIN"},
                                         Held{"Blocked", KeypadTest::Record(0, 0, 0), "PUK Code Error! System Block!"}),
                         [](const auto& info) { return info.param.name; });

// A device that the lock does not hold, with the board lines that it boots with besides external power.
struct Open {
    const char* name;
    Bytes record;
    Device::Words lines;
};

void PrintTo(const Open& open, std::ostream* out)
{
    *out << open.name;
}

class OpenStart : public StartLock, public testing::WithParamInterface<Open> {};

INSTANTIATE_TEST_SUITE_P(
    , OpenStart,
    testing::Values(Open{"LockOff", KeypadTest::Record(3, 3, 0)}, Open{"PinTriesUsedUp", KeypadTest::Record(0, 3, 0)},
                    Open{"NoCodes", {6, 1, 5, 2, 6, 1, 5, 2, 0, 0, 0}},
                    Open{"SilentMicrocontroller", KeypadTest::Record(0, 0, 1), {"--set", "mcu-read-failures=1000000"}}),
    [](const auto& info) { return info.param.name; });

int Count(std::string_view text, std::string_view part)
{
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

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

TEST_F(StartLock, KeepsTheStorageFromAUsbHostUntilThePinWhateverTheChoice)
{
    constexpr const char* kClasses[] = {"Serial_Class", "Mtp_Class", "Mass_Storage_Class"};
    Store(Record(3, 3, 1));
    for (int function = 0; function < 3; ++function) {
        ChooseUsb(function);
        if (function == 0)
            device.Boot();
        else
            device.Ctl({"reboot"});
        EXPECT_EQ(device.Get("usb-function"), "none");
        EXPECT_THAT([this] { LendTheFlash(); }, ThrowsMessage<std::runtime_error>(HasSubstr(kLocked)));
        Enter("1230");
        ASSERT_TRUE(HasStarted());
        EXPECT_EQ(device.Get("usb-function"), kClasses[function]);
        LendTheFlash();
        device.Ctl({"flash", "return"});
    }
}

TEST_F(StartLock, IsEndedByTheStartUpAloneAndAgainAtEachBoot)
{
    ChooseUsb(2);
    BootWith(Record(3, 3, 1));
    EXPECT_TRUE(device.PassesChecks("PlatformChecks", "start-lock"));
    EXPECT_THAT(device.Log(), HasSubstr("PlatformChecks.exe may not end the start-up lock"));
    EXPECT_EQ(device.Get("usb-function"), "none");
    EXPECT_THROW(LendTheFlash(), std::runtime_error);

    Enter("1230");
    ASSERT_TRUE(HasStarted());
    device.Ctl({"suspend"});
    device.Ctl({"resume"});
    EXPECT_EQ(device.Get("usb-function"), "Mass_Storage_Class");
    device.Ctl({"reboot"});
    EXPECT_EQ(device.Get("usb-function"), "none");
}

TEST_P(HeldStart, HoldsAgainstAThiefWithAPcAndACard)
{
    ChooseUsb(2);
    BootWith(GetParam().record);
    EXPECT_TRUE(device.Shows(GetParam().screen));
    EXPECT_THROW(LendTheFlash(), std::runtime_error);

    // Say the lock program were gone all the same, the card carried an installer, and the line had left its
    // factory marker.
    device.PowerCut();
    fs::remove(device.System() / "Startguard.exe");
    device.Install("Witness", device.Card() / "installtavon.exe");
    device.Install("Resident", device.System() / "Factory.exe");
    WriteFile(device.System() / "factory.txt", "FACTORY");
    for (const bool trusted : {false, true}) {
        device.Boot(trusted ? Device::Words{"--sd", device.Card(), "--trust-cards"}
                            : Device::Words{"--sd", device.Card()});
        device.Advance(5000);
        EXPECT_TRUE(device.Shows(kRepair)) << trusted;
        EXPECT_EQ(Count(device.Log(), "witness: [SYSTEM]"), trusted ? 1 : 0);
        EXPECT_EQ(Count(device.Log(), "--trust-cards"), trusted ? 0 : 1);
        device.Advance(60'000);
        EXPECT_FALSE(HasStarted());
        EXPECT_FALSE(device.Runs("Factory"));
        EXPECT_EQ(device.Get("usb-function"), "none");
        device.PowerCut();
    }
    EXPECT_EQ(Stored(), GetParam().record);
}

TEST_P(HeldStart, StartsAgainWhenItDiedAndStopsForRepairWhenItCannot)
{
    Store(GetParam().record);
    device.expectsCrash = true;
    device.Boot();
    device.Kill("Startguard");
    device.Advance(500);
    EXPECT_TRUE(device.Shows(GetParam().screen));
    EXPECT_FALSE(HasStarted());

    device.Install("Resident", device.System() / "Startguard.exe");
    for (const int signal : {SIGKILL, SIGTERM, SIGABRT}) {
        device.Kill("Startguard", signal);
        device.Advance(500);
        EXPECT_THAT(device.NewLog(), HasSubstr("resident: [PINPUK]"));
        EXPECT_FALSE(device.Runs("Homedeck"));
    }

    device.Kill("Startguard");
    WriteFile(device.System() / "Startguard.exe", "damaged");
    device.Advance(60'000);
    EXPECT_EQ(Count(device.NewLog(), "PinPuk:"), 1);
    EXPECT_TRUE(device.Shows(kNoSystem));
    device.Install("Witness", device.Card() / "installtavon.exe");
    device.InsertCard();
    device.Advance(1000);
    EXPECT_TRUE(device.Shows(kRepair));
    EXPECT_FALSE(HasStarted());
    EXPECT_TRUE(fs::exists(device.System() / "Startguard.exe"));
}

TEST_P(HeldStart, GivesUpOnALockThatKeepsDying)
{
    Store(GetParam().record);
    device.Install("Resident", device.System() / "Startguard.exe");
    device.expectsCrash = true;
    device.Boot();
    for (int end = 0; end < 10; ++end) {
        EXPECT_TRUE(device.Runs("Startguard")) << end;
        device.Kill("Startguard");
        device.Advance(500);
    }
    EXPECT_FALSE(device.Runs("Startguard"));
    EXPECT_TRUE(device.Shows(kNoSystem));
    device.Advance(60'000);
    EXPECT_FALSE(HasStarted());
}

TEST_P(OpenStart, LetsTheStartGoOnWithoutALockProgram)
{
    Store(GetParam().record);
    fs::remove(device.System() / "Startguard.exe");
    Device::Words options = GetParam().lines;
    options.insert(options.end(), {"--set", "ac=1"});
    device.Boot(options);
    EXPECT_TRUE(device.Shows(kNoSystem));
    device.Install("Witness", device.Card() / "installtavon.exe");
    device.InsertCard();
    device.Advance(2000);
    EXPECT_TRUE(HasStarted());
}

TEST_F(StartLock, TakesNoLibraryFromAVolumeAndKorvelApiFromWindowsOnlyOnceItIsPassed)
{
    // Each a library, but the wrong one: a program that loaded it would not start.
    const fs::path api = device.System() / "korvel_api.dll";
    const fs::path platform = BuildFolder() / "bin/libkorvel-platform.so";
    for (const char* name : {"libkorvel-platform.so", "libfmt.so.9", "libstdc++.so.6"})
        fs::copy_file(api, device.System() / name);
    BootWith(Record(3, 3, 1));
    fs::copy_file(platform, device.State() / "windows/korvel_api.dll");
    EXPECT_TRUE(device.PassesChecks("Navigator", "without-registers"));

    Enter("1230");
    ASSERT_TRUE(HasStarted());
    EXPECT_TRUE(device.PassesChecks("Navigator", "without-registers"));
    fs::copy_file(platform, device.State() / "windows/korvel_api.dll", fs::copy_options::overwrite_existing);
    EXPECT_FALSE(device.PassesChecks("Navigator", "without-registers"));
}

}
}
