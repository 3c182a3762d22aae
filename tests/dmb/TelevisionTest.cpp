#include "dmb/DMB/DmbControl.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr auto kDmbData = u"HKCU\\Software\\QV\\DMB\\data";
constexpr COLORREF kBeneath = RGB(0x40, 0x20, 0x10);
constexpr COLORREF kFirstBar = RGB(0xC0, 0xC0, 0xC0); // of the first channel's test card
constexpr COLORREF kLastGrey = RGB(0xF0, 0xF0, 0xF0);
constexpr Size kSmall{160, 136}, kMedium{280, 235}, kFull{480, 272};

constexpr Rect kMute{86, 10, 144, 37}, kSize{408, 10, 463, 37}, kHide{17, 208, 110, 255};
constexpr Rect kSubtitles{130, 208, 229, 255}, kExit{248, 208, 346, 255}, kScan{365, 208, 467, 255};
constexpr Rect kNowhere{340, 100, 350, 110};
const std::string kMenuFrame = "E0 00 00 E0 10 D0";

class Television : public testing::Test {
protected:
    // Over another program, which stands for the navigation.
    void Launch()
    {
        device.BootBare();
        device.Start("Puppet", "caption=Navi class=Orvanta colour=0x102040");
        device.Start("DMB");
    }

    void Watch()
    {
        Launch();
        device.Advance(3200);
    }

    // Each gives what went over the wire.
    std::string Tap(const Rect& rect) const { return device.Tap(rect), Sent(); }
    std::string Key(const std::string& key) const { return device.Key(key), Sent(); }
    std::string Post(UINT message) const { return device.Post("QV_DMB", message), Sent(); }
    std::string Sent() const { return device.Advance(700), device.Get("COM4-sent"); }

    // The whole test card, at that size, and nothing else of the television.
    void ExpectPicture(Size size, DWORD mode)
    {
        const Screen screen = device.Look();
        EXPECT_EQ(screen.At({0, 0}), kFirstBar);
        EXPECT_EQ(screen.At({size.cx - 1, size.cy - 1}), kLastGrey);
        EXPECT_EQ(screen.Count(kBeneath), kFull.cx * kFull.cy - size.cx * size.cy);
        EXPECT_EQ(Published(u"DMBSMode"), mode);
        EXPECT_EQ(Published(u"IsDMBShow"), 1);
        EXPECT_EQ(device.Foreground(), "DMB");
    }

    void ExpectHidden()
    {
        EXPECT_EQ(device.Look().Count(kBeneath), kFull.cx * kFull.cy);
        EXPECT_EQ(Published(u"DMBSMode"), 2);
        EXPECT_EQ(Published(u"IsDMBShow"), 0);
        EXPECT_EQ(device.Foreground(), "Puppet");
    }

    void ExpectEnded()
    {
        EXPECT_FALSE(device.Runs("DMB"));
        ExpectHidden();
        EXPECT_EQ(Published(u"hwnd"), 0);
        EXPECT_EQ(device.Registry().GetNumber(u"HKLM\\software\\menu", u"mode"), 0);
        EXPECT_EQ(device.Get("tuner-power"), "0");
        EXPECT_EQ(device.Get("volume"), "10");
    }

    std::optional<DWORD> Published(const char16_t* name) { return device.Registry().GetNumber(kDmbData, name); }
    fs::path Config() const { return device.System() / "DMB.cfg"; }

    Device device;
};

TEST_F(Television, GivesTheModuleThreeSecondsAndThenShowsItsMovingPicture)
{
    Launch();
    EXPECT_EQ(device.Get("tuner-power"), "1");
    device.Key("F17");
    device.Key("F7");
    device.Advance(2999);
    EXPECT_EQ(device.Look().At({479, 271}), RGB(0, 0, 0));
    EXPECT_EQ(device.Get("COM4-baud"), "0");

    device.Advance(201);
    ExpectPicture(kFull, 2);
    EXPECT_EQ(device.Get("COM4-baud"), "115200");
    EXPECT_EQ(device.Get("COM4-dtr") + device.Get("COM4-rts"), "00");
    EXPECT_EQ(device.Get("COM4-timeouts"), "1000 0 100 0 1000");
    EXPECT_EQ(device.Get("video-field"), "720x260");
    EXPECT_EQ(device.Get("video-picture"), "640x251 to 480x272, VBI 13");
    const Screen earlier = device.Look();
    device.Advance(100);
    EXPECT_FALSE(device.Look().SameAs(earlier));
}

TEST_F(Television, GoesRoundItsThreeSizes)
{
    device.Registry().SetNumber(u"HKCU\\Software\\Orvanta", u"IsTop", 1);
    Watch();
    ExpectPicture(kSmall, 0);
    EXPECT_EQ(Tap(kMute), "");
    ExpectPicture(kMedium, 1);
    EXPECT_EQ(Key("F17"), "");
    ExpectPicture(kFull, 2);

    // The menu is closed once, whether by the touch or by the change of size.
    Tap(kNowhere);
    EXPECT_EQ(Tap(kSize), kMenuFrame);
    ExpectPicture(kSmall, 0);
    Post(dmb::UM_DMB_E0_FRAME);
    EXPECT_EQ(Key("F17"), kMenuFrame);
    ExpectPicture(kMedium, 1);
}

TEST_F(Television, HidesWithoutStoppingAndComesBackAtASecondStart)
{
    Watch();
    Key("F17");
    Key("F7");
    ExpectHidden();
    EXPECT_THAT(device.NewLog(), HasSubstr("Navi: 256 118 "));
    EXPECT_EQ(device.Get("video-picture"), "640x251 to 80x34, VBI 13");
    EXPECT_GT(Loudness(device.Listen(1000)), 50);

    // Out of sight, it does not inherit the keys from a program that ends.
    device.Start("Puppet", R"(caption=Music publish=Software\QV\MP3\data)");
    device.Start("DMB");
    EXPECT_THAT(device.Windows(), Not(HasSubstr("Music")));
    ExpectHidden();
    device.Advance(500);
    EXPECT_EQ(device.ProcessIds("DMB").size(), 1);
    ExpectPicture(kFull, 2);

    Tap(kNowhere);
    EXPECT_EQ(Tap(kHide), kMenuFrame);
    ExpectHidden();
    device.Registry().SetNumber(u"HKCU\\Software\\Orvanta", u"IsTop", 1);
    Post(UM_SHOW_WINDOW);
    ExpectPicture(kSmall, 0);
}

TEST_F(Television, CanBeHiddenBeforeItHasStarted)
{
    Launch();
    Post(UM_DMB_HIDE);
    device.Advance(3000);
    ExpectHidden();
    Post(UM_SHOW_WINDOW);
    ExpectPicture(kFull, 2);
}

TEST_F(Television, SendsAByteEveryFifteenMilliseconds)
{
    Watch();
    device.Key("F15");
    for (const char* byte : {"71", "00", "00", "00", "00", "71"}) {
        device.Advance(14);
        EXPECT_EQ(device.Get("COM4-sent"), byte);
        device.Advance(1);
    }
    EXPECT_EQ(device.Get("tuner-channel"), "2");
}

TEST_F(Television, TurnsKeysIntoFrames)
{
    Watch();
    const std::pair<const char*, const char*> kCases[] = {
        {"F19", "72 00 00 00 00 72"}, {"F23", "74 01 00 00 00 75"}, {"F23", "74 00 00 00 00 74"},
        {"F9", "E2 06 00 00 00 E8"},  {"F21", "81 01 00 00 00 82"}, {"F20", "81 00 00 00 00 81 E2 07 00 00 00 E9"},
        {"F8", "E2 06 00 00 00 E8"},  {"F22", "E2 05 00 00 00 E7"}, {"F16", ""}};
    for (const auto& [key, frames] : kCases)
        EXPECT_EQ(Key(key), frames) << key;
    EXPECT_EQ(device.Get("tuner-rejected"), "0");
}

TEST_F(Television, WorksTheModulesMenuByTouch)
{
    Watch();
    const std::pair<Rect, std::string> kCases[] = {{kMute, kMenuFrame},
                                                   {{364, 54, 463, 108}, "E0 01 A0 00 3B BC"},
                                                   {{364, 130, 463, 183}, "E0 01 A0 00 78 F9"},
                                                   {{11, 56, 332, 88}, "E0 00 8C 00 3B A7"},
                                                   {{11, 88, 332, 120}, "E0 00 8C 00 59 C5"},
                                                   {{11, 120, 332, 152}, "E0 00 8C 00 76 E2"},
                                                   {{11, 152, 332, 184}, "E0 00 8C 00 93 FF"},
                                                   {kScan, "E0 01 A0 00 CB 4C"},
                                                   {kExit, "6F 00 00 00 00 6F"},
                                                   {kSubtitles, kMenuFrame + " 74 01 00 00 00 75"},
                                                   {kExit, kMenuFrame},
                                                   {kMute, kMenuFrame + " 81 01 00 00 00 82"},
                                                   {kMute, "81 00 00 00 00 81"},
                                                   {kNowhere, kMenuFrame},
                                                   {kScan, "E0 01 A0 00 CB 4C"}};
    for (const auto& [place, frames] : kCases)
        EXPECT_EQ(Tap(place), frames);
    EXPECT_GT(device.Look().Count(kFocusFill, {11, 152, 332, 184}), 5000);

    device.Advance(5000); // the module reports the end of its scan
    EXPECT_EQ(Tap(kExit), "E0 01 2B 00 CB D7");
    ExpectEnded();
}

TEST_F(Television, ActsOnlyOnWholeStatusFramesAndRecoversFromNoise)
{
    Watch();
    device.Set("COM4", "silent");
    const auto takesMenuForShown = [&](const Device::Words& pieces) {
        for (const std::string& piece : pieces) {
            device.Set("COM4-inject", piece);
            device.Advance(300);
        }
        return Tap({11, 56, 332, 88}) != kMenuFrame;
    };
    EXPECT_TRUE(takesMenuForShown({"08", "08 08", "07"}));
    EXPECT_TRUE(takesMenuForShown({"0A 0A 0A 09 00 00", "00 0B"}));
    EXPECT_FALSE(takesMenuForShown({"00 00 00 07 00 00 00 0A"}));
    EXPECT_FALSE(takesMenuForShown({"07 07 07"}));

    device.Set("COM4-noise", 1);
    device.Advance(2000);
    device.Set("COM4-noise", 0);
    device.Advance(1200);
    EXPECT_TRUE(takesMenuForShown({"00 00 00 10 00 00 00 07"}));

    device.Set("COM4", "absent");
    Key("F15");
    Post(UM_DMB_QUIT);
    ExpectEnded();
}

TEST_F(Television, KeepsItsVolumeInItsFileAndLeavesTheRestOfThatAlone)
{
    const auto record = [](std::int32_t firstValue, std::int32_t first, std::int32_t value, std::int32_t step) {
        return BytesOf(std::array<std::int32_t, 10>{1, 2, 3, 4, 5, firstValue, first, value, step, 6});
    };
    WriteFile(Config(), record(7, -3, 2, 1000));
    Watch();
    EXPECT_EQ(Key("F9"), "E2 0A 00 00 00 EC");
    EXPECT_EQ(ReadBytes(Config()), record(0, 0, 10, 10));
    Key("F8");
    EXPECT_EQ(ReadBytes(Config()), record(0, 0, 9, 9));
    EXPECT_EQ(device.Get("volume"), "9");

    WriteFile(Config(), record(0, 0, 0, 0));
    EXPECT_EQ(Key("F8"), "E2 00 00 00 00 E2");
    WriteFile(Config(), "short");
    EXPECT_EQ(Key("F9"), "E2 01 00 00 00 E3");
    EXPECT_EQ(ReadBytes(Config()).size(), 40);
}

TEST_F(Television, MakesNoVolumeStepThatItCannotStore)
{
    Watch();
    const Bytes stored = ReadBytes(Config());
    device.Set("flash-full", 1);
    EXPECT_EQ(Key("F9"), "E2 05 00 00 00 E7");
    EXPECT_EQ(device.Get("volume"), "5");
    EXPECT_EQ(ReadBytes(Config()), stored);
    device.Set("flash-full", 0);
    EXPECT_EQ(Key("F9"), "E2 06 00 00 00 E8");
}

TEST_F(Television, IsSilentWhileTheNavigationSpeaks)
{
    Watch();
    EXPECT_EQ(device.Get("volume"), "5");
    Post(UM_VOICE_GUIDANCE_BEGIN);
    EXPECT_EQ(Loudness(device.Listen(1000)), 0);
    EXPECT_EQ(Key("F9"), "");
    Post(UM_VOICE_GUIDANCE_END);
    EXPECT_GT(Loudness(device.Listen(1000)), 50);

    Post(UM_VOICE_GUIDANCE_BEGIN);
    Post(UM_DMB_QUIT);
    EXPECT_FALSE(device.Runs("DMB"));
    EXPECT_EQ(device.Get("volume"), "5");
    device.Start("DMB");
    device.Advance(3200);
    EXPECT_GT(Loudness(device.Listen(1000)), 50);
}

TEST_F(Television, EndsWithANoticeAtThirtyTwoPercentOfBattery)
{
    Watch();
    Key("F17");
    device.Set("battery", 33);
    device.Set("ac", 0);
    device.Advance(1000);
    device.Set("ac", 1);
    device.Set("battery", 32);
    device.Advance(1000);
    ExpectPicture(kSmall, 0);

    device.Set("ac", 0);
    device.Advance(1000);
    EXPECT_TRUE(device.Shows("Battery를 확인하세요.", {0, 150, 480, 272}));
    device.Advance(3000);
    ExpectEnded();
}

TEST_F(Television, EndsOnRequestAndSaysWhenTheModuleIsLost)
{
    Watch();
    device.Ctl({"post", "QV_DMB", "WM_FLICK_SUS", "0", "0"});
    device.Advance(10);
    ExpectEnded();

    device.Start("DMB");
    device.Advance(3200);
    Key("F17");
    device.Ctl({"post", "QV_DMB", "WM_FLICK_SUS", "0", "1"});
    device.Advance(2999);
    EXPECT_TRUE(device.Shows("DMB 장치 연결을 확인하세요.", {0, 150, 480, 272}));
    device.Advance(11);
    ExpectEnded();
}

TEST_F(Television, EndsTidilyWhenTheHardwareFails)
{
    const struct {
        const char *line, *fault, *said;
    } kCases[] = {{"COM4", "absent", ""},
                  {"overlay", "absent", "DMB: Overlays are not supported in hardware!"},
                  {"overlay", "silent", "DMB: Create overlay surface FAILED"},
                  {"video-port", "absent", "DMB: Enumerate video ports FAILED"},
                  {"video-port", "silent", "DMB: Start video FAILED"}};
    Watch();
    device.Set("video-port", "silent");
    Key("F17");
    EXPECT_THAT(device.NewLog(), HasSubstr("DMB: Stop video FAILED"));
    ExpectEnded();

    for (const auto& [line, fault, said] : kCases) {
        device.Set("video-port", "ok");
        device.Set(line, fault);
        device.Start("DMB");
        device.Advance(3200);
        EXPECT_THAT(device.NewLog(), HasSubstr(said));
        ExpectEnded();
        device.Set(line, "ok");
    }
}

TEST_F(Television, LeavesThePortsFreeWhenItIsKilled)
{
    Watch();
    device.Kill("DMB");
    device.expectsCrash = true;
    EXPECT_EQ(device.Look().Count(kBeneath), kFull.cx * kFull.cy);
    device.Set("overlay-align", 16);
    device.Start("DMB");
    device.Advance(3200);
    Key("F17");
    Key("F17");
    ExpectPicture({288, 235}, 1);
}

}
}
