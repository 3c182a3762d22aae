#include "appkit/Messages.h"
#include "tests/pin/Keypad.h"

// One new device, with the sample card, from its first start to the evening.
namespace tests {
namespace {

constexpr Rect kMultimedia = Box(60, 106, 92, 92);
constexpr Rect kSettings = Box(325, 140, 92, 92);
constexpr Rect kYes = Box(76, 209, 94, 37);

// The submenu's tiles, and the settings' third one.
constexpr Rect kMusic = Box(24, 68, 96, 96);
constexpr Rect kVideo = kMusic + Point{112, 0};
constexpr Rect kPictures = kVideo + Point{112, 0};
constexpr Rect kTelevision = kPictures + Point{112, 0};
constexpr Rect kThirdTile = Box(347, 33, 94, 75);

constexpr Rect Row(int position)
{
    return Box(170, 40 + 37 * position, 200, 30);
}

class Day : public KeypadTest {
protected:
    // The menus take one touch in two seconds.
    void Open(const Rect& button, int settling = 2000)
    {
        device.Tap(button);
        device.Advance(settling);
    }

    void Unlock()
    {
        ASSERT_TRUE(device.Shows("PIN eingeben"));
        Enter("1230");
        device.Advance(3200);
        ASSERT_EQ(device.Foreground(), "Homedeck");
    }

    bool PictureMoves()
    {
        const Screen before = device.Look();
        device.Advance(300);
        return !device.Look().SameAs(before);
    }

    void ChooseTheLanguage()
    {
        fs::remove(device.System() / "language.ini");
        fs::copy(BuildFolder() / "image/Card", device.Card(), fs::copy_options::recursive);
        device.Boot({"--sd", device.Card()});
        device.Advance(3200);
        device.Tap(Row(2));
        device.Tap(kOkButtonRect);
        Open(kYes, 11'000);
        ASSERT_TRUE(device.Shows("Einstellungen"));
    }

    void SetAPinAndRestart()
    {
        Open(kSettings);
        Open(kRightButtonRect);
        Open(kThirdTile);
        device.Tap(Row(0));
        ASSERT_TRUE(Acknowledge("Bitte zuerst eine PIN festlegen."));
        for (const char* code : {"1230", "9876"}) {
            Enter(code);
            Enter(code);
            device.Tap(kMessageOk);
        }
        device.Tap(Row(0));
        Enter("1230");
        device.Tap(kOkButtonRect);
        device.Ctl({"reboot"});
        Unlock();
    }

    void PlayMusicUnderGuidance()
    {
        Open(kMultimedia);
        Open(kMusic);
        ASSERT_TRUE(device.Shows("Blue Hour", Row(0)));
        Open(Row(0), 500);
        const double music = Loudness(device.Listen(1000));
        EXPECT_GT(music, 50);

        device.Start("Navigator", "guidance");
        EXPECT_LT(Loudness(device.Listen(1000)), music / 20);
        EXPECT_GT(Loudness(device.Listen(1000)), music / 4);
        device.Key("F7");
        ASSERT_EQ(device.Foreground(), "Playfold");
    }

    void WatchAVideoOverIt()
    {
        Open(kVideo);
        ASSERT_TRUE(device.Shows("Evening drive.wmv"));
        Open(Row(1));
        EXPECT_TRUE(PictureMoves());
        device.Key("F7");
        device.Advance(500);
        EXPECT_FALSE(device.Runs("Flick"));
        EXPECT_GT(Loudness(device.Listen(2000)), 50) << "the music is back";
    }

    void WatchTelevision()
    {
        Open(kMultimedia);
        Open(kTelevision, 4000);
        EXPECT_FALSE(device.Runs("MP3"));
        EXPECT_TRUE(PictureMoves());
        Open(kScreen, 500);
        Open({248, 208, 346, 255}, 500);
        EXPECT_EQ(device.Get("tuner-power"), "0");
        EXPECT_EQ(device.Get("mute"), "0");
        ASSERT_EQ(device.Foreground(), "Playfold");
    }

    void LookAtPicturesWhileTheCardComesAndGoes()
    {
        Open(kPictures);
        const Screen withCard = device.Look();
        EXPECT_FALSE(device.Shows("NO images"));
        device.Ctl({"sd", "eject"});
        EXPECT_TRUE(device.Shows("NO images"));
        device.InsertCard();
        device.Advance(2500);
        EXPECT_TRUE(device.Look().SameAs(withCard, {0, 36, 480, 272}));
        device.Key("F7");
        device.Key("F1");
        ASSERT_EQ(device.Foreground(), "Homedeck");
    }

    void DimTheDisplay()
    {
        Open(kSettings);
        Open(kThirdTile);
        device.Tap(Row(0));
        device.Key("UP", 3);
        device.Key("RETURN");
        Open(kOkButtonRect);
        Open(kOkButtonRect);
        device.Key("F7");
        device.Advance(2000);
        EXPECT_EQ(device.Get("backlight"), "7");
    }

    void SleepWithMusic()
    {
        Open(kMultimedia);
        Open(kMusic);
        Open(Row(1), 500);
        device.Ctl({"post", "*", ToUtf8(kSuspendMessage), "0", "0"});
        device.Ctl({"suspend"});
        device.Advance(3'600'000);
        device.Ctl({"resume"});
        EXPECT_EQ(Loudness(device.Listen(1000)), 0);
        device.Advance(2000);
        EXPECT_GT(Loudness(device.Listen(1000)), 50);
    }

    void LendTheFlash()
    {
        device.Ctl({"flash", "lend"});
        device.Advance(2000);
        device.Ctl({"flash", "return"});
        device.Advance(2000);
        EXPECT_TRUE(device.Shows("Das Gerät startet jetzt neu."));
        device.Advance(3000);
        Unlock();
        EXPECT_EQ(device.Get("backlight"), "7");
    }
};

TEST_F(Day, TakesANewDeviceThroughEverything)
{
    ASSERT_NO_FATAL_FAILURE(ChooseTheLanguage());
    ASSERT_NO_FATAL_FAILURE(SetAPinAndRestart());
    ASSERT_NO_FATAL_FAILURE(PlayMusicUnderGuidance());
    ASSERT_NO_FATAL_FAILURE(WatchAVideoOverIt());
    ASSERT_NO_FATAL_FAILURE(WatchTelevision());
    ASSERT_NO_FATAL_FAILURE(LookAtPicturesWhileTheCardComesAndGoes());
    ASSERT_NO_FATAL_FAILURE(DimTheDisplay());
    ASSERT_NO_FATAL_FAILURE(SleepWithMusic());
    LendTheFlash();
}

}
}
