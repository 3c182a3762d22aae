#include "flick/Messages.h"
#include "tests/flick/Player.h"

namespace tests {
namespace {

constexpr double kMusicHertz = 440;

// The real music player plays a steady tone beneath the video player, and a stand-in is the GPS client.
class OverMusic : public Player {
protected:
    OverMusic()
    {
        TestVideo{.seconds = 3}.Write(device.Card() / "Clip.wmv");
        Shell("ffmpeg -f lavfi -i sine=440:d=120 -compression_level 9 " + (device.Card() / "Tone.mp3").string());
        BootToVideoList(device);
        device.Key("F1");
        device.Install("Resident", device.State() / "windows/Fixmux.exe");
        device.Start("\\Windows\\Fixmux.exe");
        StartMusic();
        device.Start("Flick");
    }

    void StartMusic()
    {
        device.Start("MP3");
        device.Advance(3000);
        device.Tap(300, 54); // the first track
        device.Advance(2000);
    }

    bool MusicSounds() const { return LevelAt(device.Listen(200), kMusicHertz) > 50; }
};

TEST_F(OverMusic, AVideoSilencesItUntilItsEnd)
{
    ASSERT_TRUE(MusicSounds());
    device.Tap(Row(0));
    device.Advance(1100);
    const Sound heard = device.Listen(500);
    EXPECT_LT(LevelAt(heard, kMusicHertz), 5);
    EXPECT_GT(LevelAt(heard, TestVideo::kHertz), 500);

    device.Tap(240, 100);
    EXPECT_TRUE(PictureMoves());
    EXPECT_TRUE(device.Shows("Pause", kRightButton));
    EXPECT_TRUE(device.Shows("00.03", kMiddleButton));

    device.Advance(1500);
    EXPECT_TRUE(ListShows());
    EXPECT_TRUE(MusicSounds());
}

TEST_F(OverMusic, MusicThatEndsOrHasEndedLeavesTheVideosVolumeAlone)
{
    device.Key("RETURN");
    device.Advance(1000);
    device.Ctl({"sd", "eject"});
    EXPECT_EQ(device.Get("volume"), "5");
    device.Advance(1000);
    EXPECT_EQ(device.Get("volume"), "10");

    device.Tap(kRightButton);
    EXPECT_EQ(device.Get("volume"), "5");
    device.Key("F1");
    EXPECT_EQ(device.Get("volume"), "10");
}

TEST_F(OverMusic, EveryWayOutOfAVideoBringsBackTheMusicAndTheGpsClient)
{
    const std::function<void()> kWaysOut[] = {
        [&] { device.Key("F7"); },
        [&] { PostNamed("UWM_FLICK_EXIT"); },
        [&] { device.Post("QV_FLICK", WM_CLOSE); },
        [&] {
            // As when a key that starts a video is already waiting behind the one that ends the program.
            device.Post("QV_FLICK", flick::UM_FLICK_SHUTDOWN);
            device.Key("RETURN");
            device.Post("QV_FLICK", WM_CLOSE);
        },
        [&] {
            device.Start("Flick", "VIP");
            EXPECT_FALSE(MusicSounds());
            PostNamed("UWM_FLICK_EXIT");
        },
    };
    for (int number = 0; const auto& leave : kWaysOut) {
        SCOPED_TRACE(number++);
        device.Start("Flick");
        device.Key("RETURN");
        EXPECT_FALSE(MusicSounds());
        EXPECT_FALSE(device.Runs("Fixmux"));
        leave();
        ASSERT_FALSE(device.Runs("Flick"));
        EXPECT_TRUE(MusicSounds());
        EXPECT_EQ(device.ProcessIds("Fixmux").size(), 1);
    }
}

TEST_F(OverMusic, ADisplayThatFailsLeavesNothingMutedOrStopped)
{
    const std::string volume = device.Get("volume");
    device.Set("video-port", "silent");
    device.Tap(kRightButton);
    EXPECT_THAT(device.NewLog(), HasSubstr("Feedscope: Start video FAILED"));
    EXPECT_TRUE(ListShows());
    EXPECT_TRUE(MusicSounds());
    EXPECT_EQ(device.Get("volume"), volume);

    device.Set("overlay", "absent");
    device.Key("RETURN");
    EXPECT_THAT(device.NewLog(), HasSubstr("OV/ Overlays are not supported in hardware!"));
    EXPECT_FALSE(device.Runs("Flick"));
    EXPECT_TRUE(MusicSounds());
    EXPECT_TRUE(device.Runs("Fixmux"));
}

}
}
