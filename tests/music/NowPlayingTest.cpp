#include "mp3/Messages.h"
#include "tests/music/Player.h"

#include <fstream>

namespace tests {
namespace {

using NowPlaying = Player;

TEST_F(NowPlaying, PlaysAndSeeksInEveryFormat)
{
    const std::string rising = "aevalsrc=0.2*sin(2*PI*t*(100+100*floor(t/3))):d=23.5";
    Put("1.mp3", Generate(rising, "mp3", "-ac 2"));
    Put("2.mp3", Generate(rising, "mp3", "-ar 22050 -write_xing 0"));
    Put("3.wma", Generate(rising, "wma"));
    Put("4.wav", Generate(rising, "wav", "-ar 48000 -c:a pcm_s24le"));
    Start();
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        device.Tap(Row(row));
        EXPECT_TRUE(device.Shows("00:23", kTotal));
        EXPECT_EQ(Pitch(), 100);
        device.Tap(87 + 12 * 18, 245);
        EXPECT_EQ(Pitch(), 700);
        device.Tap(87 + 12 * 5, 245);
        device.Advance(700);
        EXPECT_EQ(Pitch(), 200);
        device.Advance(100);
        EXPECT_TRUE(device.Shows("00:05", kElapsed));
        EXPECT_EQ(Pitch(), 300);
        device.Tap(87, 245);
        EXPECT_EQ(Pitch(), 100);
        device.Tap(kSwitch);
    }
}

TEST_F(NowPlaying, TheSoundIsTheFilesOwnWithoutAGapWhileTheListScrolls)
{
    const std::string noise = Generate("anoisesrc=d=6:r=44100:a=0.3", "wav", "-ac 2");
    for (char name = 'a'; name < 'm'; ++name)
        Put(name + std::string(".wav"), noise);
    WriteFile(device.System() / "MP3.cfg", "\x14");
    Start();
    device.Key("RIGHT");
    device.Key("RETURN");
    Post(mp3::UM_SHOW_SCREEN, mp3::kBrowseScreen); // a touch would click

    Sound heard;
    for (int step = 0; step < 25; ++step) {
        device.Slide("right", step % 2 ? 11 : -11);
        std::ranges::copy(device.Listen(200), std::back_inserter(heard));
    }
    ASSERT_EQ(heard.size(), 5 * kSampleRate);
    Sound expected = DecodeWave(AsBytes(noise)).value();
    expected.resize(heard.size());
    EXPECT_TRUE(EncodeWave(heard) == EncodeWave(expected));
}

TEST_F(NowPlaying, NextAndPreviousActASecondAfterTheLastPress)
{
    PutThreeTones();
    StartPlaying();
    device.Tap(kNext);
    device.Advance(700);
    device.Tap(kNext);
    EXPECT_TRUE(device.Shows("C.mp3", kTitle));
    device.Advance(800);
    EXPECT_EQ(Pitch(), 400);
    EXPECT_EQ(Pitch(), 800);

    device.Tap(kNext);
    EXPECT_EQ(Pitch(), 0) << "there is none after the last";
    device.Tap(kPrevious);
    device.Advance(1000);
    EXPECT_EQ(Pitch(), 0) << "a stopped player only moves";
    device.Tap(kPlay);
    EXPECT_EQ(Pitch(), 600);
    device.Advance(2000);
    device.Tap(kStop);
    EXPECT_EQ(Pitch(), 0);
    EXPECT_TRUE(device.Shows("00:00", kElapsed));
}

TEST_F(NowPlaying, GoesThroughTheOrderAndStartsOverOnlyWithRepeat)
{
    PutThreeTones(2);
    StartPlaying(1);
    device.Advance(3000);
    EXPECT_EQ(Pitch(), 800);
    device.Advance(3000);
    EXPECT_EQ(Pitch(), 0);
    EXPECT_TRUE(device.Shows("3 / 3", kCounter));

    for (const Rect& button : {kSwitch, kRepeat, kSwitch, kPlay})
        device.Tap(button);
    device.Advance(3000);
    EXPECT_EQ(Pitch(), 400);
    device.Tap(kPrevious);
    device.Advance(1000);
    EXPECT_EQ(Pitch(), 800);
    device.Tap(380, 245); // to the end of the track
    device.Advance(1100);
    EXPECT_EQ(Pitch(), 400);
}

TEST_F(NowPlaying, TheListPlaysTheRowThatIsChosenOrSelected)
{
    PutThreeTones();
    Start();
    device.Tap(kSwitch);
    EXPECT_TRUE(device.Shows("Current Playlist", kHeading));
    device.Tap(Row(2));
    EXPECT_EQ(Pitch(), 800);
    EXPECT_TRUE(device.Shows("Now Playing...", kHeading));

    device.Tap(kStop);
    device.Tap(kTitle);
    device.Key("F11", 2);
    device.Tap(kPlay);
    EXPECT_EQ(Pitch(), 400);
    EXPECT_TRUE(device.Shows("1 / 3", kCounter));
}

TEST_F(NowPlaying, ShowsEachTracksOwnPictureOrNone)
{
    const std::string tone = Tone(400);
    // Larger than all that FFmpeg reads to tell a file's format.
    const std::string jpeg = Generate("color=white:s=64x64", "jpg", "-frames 1") + std::string(2 << 20, '\0');
    const std::string png = Generate("color=red:s=300x200,format=rgb24", "png", "-frames 1");
    Put("1.mp3", Id3Tag(Id3Picture("image/jpeg", jpeg)) + tone);
    Put("2.mp3", Id3Tag(Id3Picture("image/jpeg", "damaged")) + tone);
    Put("3.mp3", Id3Tag(Id3Picture("image/png", png)) + tone);
    Put("4.mp3", tone);
    StartPlaying();
    for (const COLORREF colour : {RGB(255, 255, 255), RGB(0x15, 0x23, 0x3F), RGB(255, 0, 0), RGB(0x15, 0x23, 0x3F)}) {
        EXPECT_EQ(device.Look().At(kArt.TopLeft()), colour);
        EXPECT_EQ(Pitch(), 400);
        device.Tap(kNext);
        device.Advance(1000);
    }

    const fs::path temporary = device.State() / "windows/mp_temp.png";
    EXPECT_EQ(ReadText(temporary), png);
    fs::remove(temporary);
    fs::create_directory(temporary);
    device.Tap(kPrevious);
    device.Tap(kPlay);
    EXPECT_EQ(Pitch(), 400);
    EXPECT_EQ(device.Look().Count(RGB(255, 0, 0), kArt), 0) << "a picture that cannot be written counts as none";
}

TEST_F(NowPlaying, NamesABadFileAndGoesOn)
{
    const std::string tone = Tone(400);
    Put("0.mp3", tone);
    const std::string good = device.Card() / "0.mp3";
    const std::string bad[] = {
        "",
        tone.substr(0, 100),
        Tone(400, 1, "wav").substr(0, 30),
        std::string(100'000, 'x'),
        Generate("color=red", "jpg", "-frames 1"),
        Tone(400, 1, "flac"),
        "ffconcat version 1.0\nfile '" + good + "'\n",
        "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile://" + good + "\n#EXT-X-ENDLIST\n",
    };
    for (int i = 0; i < std::ssize(bad); ++i)
        Put(std::to_string(i + 1) + ".mp3", bad[i]);
    Put("9.mp3", Tone(600).substr(0, 20'000));
    StartPlaying();
    for (int i = 0; i < std::ssize(bad); ++i) {
        SCOPED_TRACE(i);
        device.Tap(kNext);
        device.Advance(1000);
        device.Tap(kPlay);
        EXPECT_TRUE(device.Shows("Invalid File", kTitle));
        EXPECT_TRUE(device.Shows(std::to_string(i + 1) + ".mp3", kArtist));
        EXPECT_TRUE(device.Shows("00:00", kTotal));
        EXPECT_EQ(Pitch(), 0);
    }
    device.Tap(kNext);
    device.Tap(kPlay);
    EXPECT_EQ(Pitch(), 600) << "an unfinished copy plays as far as it goes";
}

// The player opens a track on its window's thread, so no file may cost it much, whatever it holds or claims. The
// files are sparse, so that the test costs no disk.
TEST_F(NowPlaying, AHugeFileOfNothingOrAHugeTagCostsLittle)
{
    constexpr std::uintmax_t kLargestTag = 0x0FFFFFFF;
    const auto peak = [&](const std::string& field) {
        const std::string status = ReadText("/proc/" + std::to_string(device.ProcessIds("MP3").at(0)) + "/status");
        return std::stod(status.substr(status.find(field) + field.size())) / 1024;
    };
    Put("0.mp3", Tone(400));
    Put("1.mp3", "");
    fs::resize_file(device.Card() / "1.mp3", std::uintmax_t{100} << 20);
    // Behind the tag that claims the most that a tag can, a track.
    Put("2.mp3", std::string("ID3\4\0\0\x7F\x7F\x7F\x7F", 10));
    fs::resize_file(device.Card() / "2.mp3", 10 + kLargestTag);
    std::ofstream(device.Card() / "2.mp3", std::ios::app | std::ios::binary) << Tone(600);
    StartPlaying();
    const double before = peak("VmRSS:");
    EXPECT_EQ(Pitch(), 400);
    device.Tap(kNext);
    device.Advance(1000);
    EXPECT_TRUE(device.Shows("Invalid File", kTitle));
    device.Tap(kNext);
    device.Advance(1000);
    device.Tap(kPlay);
    EXPECT_EQ(Pitch(), 600);
    EXPECT_TRUE(device.Shows("2.mp3", kTitle));
    // Reading either file would take hundreds; the sanitizers' own bookkeeping takes tens.
    EXPECT_LT(peak("VmHWM:") - before, 100);
}

TEST_F(NowPlaying, ATrackTooShortToMeasureDoesNotKeepTheLastLength)
{
    Put("A.mp3", Tone(400));
    Put("B.wav", Generate("sine=600:d=0.5", "wav"));
    StartPlaying();
    device.Tap(kNext);
    device.Advance(1000);
    EXPECT_EQ(Pitch(), 600);
    EXPECT_TRUE(device.Shows("00:00", kTotal));
}

}
}
