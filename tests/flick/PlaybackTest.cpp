#include "tests/flick/Player.h"

#include <random>

namespace tests {
namespace {

constexpr Rect kElapsed{90, 250, 150, 270};
constexpr Rect kTotal{340, 250, 396, 270};

class Playback : public Player {
protected:
    // Leaves it playing just after its first second, in which it takes no commands.
    void Play(const TestVideo& video = {})
    {
        video.Write(File());
        BootToVideoList(device);
        device.Key("RETURN");
        device.Advance(1020);
    }

    fs::path File() const { return device.Card() / "Clip.wmv"; }
    bool BarShows() const { return device.Look().Count(kLightFill, kMiddleButton) > 5000; }
    double Tone() const { return LevelAt(device.Listen(200), TestVideo::kHertz); }
};

TEST_F(Playback, RunsToTheEndInStepAndReturnsToTheList)
{
    const TestVideo video;
    Play(video);
    EXPECT_NEAR(Picture(), 25, 1);
    EXPECT_FALSE(BarShows());
    EXPECT_EQ(device.Get("volume"), "5");
    EXPECT_LT(video.MillisecondsOutOfStep(device), 50);

    device.Advance(2300);
    EXPECT_FALSE(ListShows());
    device.Advance(400);
    EXPECT_TRUE(ListShows());
    EXPECT_EQ(device.Get("volume"), "10");
}

TEST_F(Playback, KeepsThePicturesProportions)
{
    const std::pair<TestVideo, Rect> kCases[] = {
        {{.size = {160, 120}, .options = "-c:v wmv1"}, Box(59, 0, 362, 272)},
        {{.size = {640, 160}}, Box(0, 76, 480, 120)},
        {{.size = {80, 160}}, Box(172, 0, 136, 272)},
        {{.size = {160, 160}, .options = "-c:v wmv2 -aspect 2:1"}, Box(0, 16, 480, 240)},
    };
    Play();
    for (const auto& [video, place] : kCases) {
        device.Key("F1");
        video.Write(File());
        device.Tap(Row(0));
        device.Advance(1000);
        const Screen screen = device.Look();
        const Rect grey{place.left, place.top + place.Height() / 4, place.right, place.bottom};
        EXPECT_EQ(screen.Count(0, grey), 0);
        EXPECT_EQ(screen.Count(0) - screen.Count(0, place), 480 * 272 - place.Width() * place.Height());
    }
}

TEST_F(Playback, TheBarComesAndGoes)
{
    Play({.seconds = 75, .size = {64, 48}, .rate = 5});
    device.Tap(240, 250);
    EXPECT_FALSE(BarShows());
    device.Tap(240, 100);
    device.Advance(4999);
    EXPECT_TRUE(device.Shows("01.15", kTotal));
    EXPECT_TRUE(device.Look().Shows("00.05", kElapsed) || device.Look().Shows("00.06", kElapsed));
    device.Advance(1);
    EXPECT_FALSE(BarShows());

    device.Key("RETURN");
    EXPECT_TRUE(IsLit(kRightButton));
    device.Tap(240, 100);
    EXPECT_FALSE(BarShows());
    device.Key("RETURN");
    device.Key("LEFT");
    EXPECT_TRUE(IsLit(kBackButton));
    device.Key("RETURN");
    EXPECT_TRUE(ListShows());
    EXPECT_FALSE(BarShows());
}

TEST_F(Playback, PausesAndSeeksButNotInItsFirstSecond)
{
    const TestVideo video{.seconds = 12};
    video.Write(File());
    BootToVideoList(device);
    device.Tap(kMiddleButton);
    device.Advance(999);
    device.Tap(240, 100);
    device.Tap(kRightButton);
    device.Key("F1");
    EXPECT_TRUE(device.Shows("Pause", kRightButton));

    device.Advance(1);
    device.Tap(kRightButton);
    EXPECT_TRUE(device.Shows("Play", kRightButton));
    EXPECT_FALSE(PictureMoves());
    EXPECT_EQ(Loudness(device.Listen(200)), 0);
    EXPECT_EQ(device.Get("volume"), "10");

    device.Tap(275, 245);
    EXPECT_TRUE(device.Shows("00.07", kElapsed));
    EXPECT_NEAR(Picture(), 7 * 25, 2);
    device.Tap(kRightButton);
    EXPECT_EQ(device.Get("volume"), "5");
    EXPECT_LT(video.MillisecondsOutOfStep(device), 50);

    device.Tap(86, 245);
    EXPECT_EQ(Picture(), 0);
    EXPECT_LT(video.MillisecondsOutOfStep(device), 50);
    device.Tap(396, 245);
    device.Advance(300);
    EXPECT_TRUE(ListShows());
}

TEST_F(Playback, StaysInStepWithSoundThatBeginsLateAndEndsEarly)
{
    const TestVideo video{.sound = "atrim=0.8:3.6"};
    Play(video);
    EXPECT_LT(video.MillisecondsOutOfStep(device), 50);
    device.Advance(1500);
    EXPECT_NEAR(Picture(), 125, 2);
}

TEST_F(Playback, TheDemoLoops)
{
    device.BootBare();
    device.Start("Homedeck");
    device.Advance(100);
    device.Start("Flick");
    device.Key("RETURN");
    device.Advance(25'000);
    EXPECT_TRUE(PictureMoves());
    EXPECT_GT(Loudness(device.Listen(600)), 100);
    device.Key("RETURN");
    EXPECT_TRUE(device.Shows("00.01", kElapsed));
}

TEST_F(Playback, RemembersItsVolumeAndDucksUnderVoiceGuidance)
{
    using namespace std::string_literals;
    Play();
    device.Key("F9", 2);
    device.Slide("left", 1);
    device.Slide("right", 1);
    device.Post("QV_FLICK_TEMP", WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(device.Get("volume"), "7");

    device.Advance(100);
    const double full = Tone();
    device.Post("QV_FLICK", UM_VOICE_GUIDANCE_BEGIN);
    EXPECT_LT(Tone(), full / 1000);
    device.Post("QV_FLICK", UM_VOICE_GUIDANCE_END);
    EXPECT_NEAR(Tone(), full, full / 20);

    device.Key("F7");
    EXPECT_EQ(ReadText(device.System() / "FLICK.cfg"), "QV_FLICK\0\0v1.0\0\0\0\0\0\0\7\0\0\0\7\0\0\0\5\0\0\0\5\0\0\0"s);
    device.Start("Flick");
    device.Key("RETURN");
    EXPECT_EQ(device.Get("volume"), "7");
}

TEST_F(Playback, PausesForAnOutsideProgramUntilTheDeviceHasWoken)
{
    Play();
    PostNamed("WM_FLICK_SUS", 1);
    EXPECT_TRUE(PictureMoves());
    PostNamed("WM_FLICK_SUS", 0);
    device.Ctl({"suspend"});
    device.Ctl({"resume"});
    device.Advance(1899);
    EXPECT_FALSE(PictureMoves());
    EXPECT_TRUE(PictureMoves());
    EXPECT_EQ(device.Get("volume"), "5");
}

TEST_F(Playback, ReturnsToAFreshListWhenTheCardIsPulled)
{
    Play();
    device.Ctl({"sd", "eject"});
    device.Advance(1000);
    EXPECT_TRUE(ListShows());
    EXPECT_FALSE(device.Shows("Clip.wmv"));
}

TEST_F(Playback, PlaysWhatThereIsOfAnIncompleteVideo)
{
    Play({.scene = "testsrc=d=9"});
    device.Key("F1");
    const Bytes whole = ReadBytes(File());
    Bytes damaged = whole;
    for (std::minstd_rand random; random() % 400 != 0;)
        damaged[2000 + random() % (damaged.size() - 2000)] = random();

    const struct {
        std::function<void()> write;
        bool picture, sound;
    } kCases[] = {
        {[&] { WriteFile(File(), ByteView(whole).first(whole.size() / 2)); }, true, true},
        {[&] { WriteFile(File(), damaged); }, true, true},
        {[&] { TestVideo{.sound = "anullsink"}.Write(File()); }, true, false},
        {[&] { Shell("ffmpeg -y -f lavfi -i sine=d=4 -c:a wmav2 " + File().string()); }, false, true},
        {[&] {
             TestVideo{.seconds = 2, .size = {4096, 2304}, .rate = 1}.Write(File());
         },
         false, true},
    };
    for (int number = 0; const auto& [write, picture, sound] : kCases) {
        SCOPED_TRACE(number++);
        write();
        device.Key("RETURN");
        device.Advance(1100);
        EXPECT_EQ(PictureMoves(), picture);
        EXPECT_EQ(Loudness(device.Listen(500)) > 50, sound);
        device.Advance(8000);
        ASSERT_TRUE(ListShows());
    }
}

TEST_F(Playback, ShowsBlackForWhatIsNoVideoUntilTheBackKey)
{
    Play();
    device.Key("F1");
    const std::string header = ReadText(File()).substr(0, 300);
    TestVideo().Write(device.Card() / "other.asf");
    for (const std::string& contents : {{}, header, std::string("ffconcat version 1.0\nfile other.asf\n")}) {
        WriteFile(File(), contents);
        device.Key("RETURN");
        device.Advance(3000);
        EXPECT_EQ(device.Look().Count(0), 480 * 272);
        device.Key("RETURN", 2);
        device.Tap(240, 245);
        EXPECT_TRUE(device.Shows("00.00", kTotal));
        device.Key("F1");
        ASSERT_TRUE(ListShows());
    }
}

}
}
