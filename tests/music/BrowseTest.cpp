#include "mp3/Skin.h"
#include "tests/music/Player.h"

namespace tests {
namespace {

using Browse = Player;

std::string Playlist(const std::vector<std::string>& references)
{
    std::string text = "<?wpl version=\"1.0\"?>";
    for (const std::string& reference : references)
        text += "\n<media src=\"" + reference + "\"/>";
    return text;
}

TEST(Skin, IsComplete)
{
    EXPECT_TRUE(SkinIsComplete(mp3::kSkin));
}

TEST_F(Browse, ScansBothVolumesForMusicOnly)
{
    for (const char* name : {"Systems/b.Mp3", "deep/er/C.wav", "x/SYSTEM/no.mp3", "mapdata/no.mp3", ".no.mp3", "no.ogg",
                             "z.wpl", "Y.WPL", "no.Wpl"})
        Put(name, "");
    Put(std::string(245, 'f') + "/" + std::string(240, 'n') + ".mp3", "");
    fs::create_directory_symlink(device.Card(), device.Card() / "deep/loop");
    WriteFile(device.Stick() / "a.wma", "");
    device.BootBare({"--sd", device.Card(), "--usb", device.Stick()});
    device.Start("MP3");
    EXPECT_TRUE(device.Shows("Updating Media Database"));

    device.Advance(400);
    EXPECT_TRUE(device.Shows("All Tracks", kHeading));
    EXPECT_TRUE(device.Shows("1 / 3", kCounter));
    for (int row = 0; const char* name : {"a.wma", "b.Mp3", "C.wav"})
        EXPECT_TRUE(device.Shows(name, Row(row++)));
    device.Tap(kPlaylists);
    EXPECT_TRUE(device.Shows("1 / 2", kCounter));
    EXPECT_TRUE(device.Shows("Y.WPL", Row(0)));
}

TEST_F(Browse, PlaysTheSampleCardByArtist)
{
    fs::copy(BuildFolder() / "image/Card/Music", device.Card());
    Start();
    device.Tap(kArtists);
    device.Tap(Row(1));
    EXPECT_TRUE(device.Shows("Artist>Trio Říčka", kHeading));
    device.Tap(Row(1));
    EXPECT_TRUE(device.Shows("Píseň o řece", kTitle));
    EXPECT_TRUE(device.Shows("2 / 2", kCounter));
    EXPECT_GT(Loudness(Hear()), 100);

    device.Tap(kPrevious);
    device.Tap(kSwitch);
    EXPECT_TRUE(device.Shows("1 / 2", kCounter)) << "Browse follows the track";
}

TEST_F(Browse, IsWorkedByKeysSliderAndScrollBar)
{
    for (int i = 100; i < 200; ++i)
        Put(std::to_string(i) + ".mp3", "");
    Start();
    const auto thumbIn = [&](int top, int bottom) { return device.Look().Count(kLightFill, {462, top, 463, bottom}); };
    EXPECT_NEAR(thumbIn(41, 53), 11, 1);
    EXPECT_EQ(thumbIn(53, 214), 0);

    const std::tuple<const char*, Rect, COLORREF> walk[] = {
        {"UP", kPlaylists, kFocusFill},   {"RIGHT", Row(0), kFocusFill},   {"DOWN", Row(1), kFocusFill},
        {"F10", Row(2), kFocusFill},      {"F11", Row(1), kFocusFill},     {"RIGHT", Box(0, 231, 82, 41), kFocusFill},
        {"RIGHT", kRepeat, kLightFill},   {"RIGHT", kShuffle, kLightFill}, {"RIGHT", kSwitch, kLightFill},
        {"RIGHT", kPlaylists, kFocusFill}};
    for (const auto& [key, place, fill] : walk) {
        device.Key(key);
        EXPECT_GT(device.Look().Count(fill, place), 1500) << key << " to " << place.left << "," << place.top;
    }

    device.Tap(465, 200);
    EXPECT_TRUE(device.Shows("105.mp3", Row(0)));
    device.Slide("right", -100);
    EXPECT_TRUE(device.Shows("100 / 100", kCounter));
    EXPECT_NEAR(thumbIn(202, 214), 11, 1);
    device.Tap(465, 100);
    EXPECT_TRUE(device.Shows("190.mp3", Row(0)));
}

TEST_F(Browse, APlaylistPlaysOnWhileAnotherIsOpenedUntilARescan)
{
    Put("Řeka/A.mp3", Tone(400));
    Put("Řeka/B.mp3", Id3Tag(Id3Text("TPE1", "Σοφία")) + Tone(600));
    Put("Řeka/C.mp3", Tone(800));
    Put("Řeka/one.wpl", Playlist({"D:\\old\\C.mp3", "B.mp3"}));
    Put("Řeka/two.wpl", Playlist({"A.mp3", "A.mp3"}));
    Start();
    for (const Rect& place : {kPlaylists, Row(0), Row(0)})
        device.Tap(place);
    EXPECT_EQ(Pitch(), 800);

    for (const Rect& place : {kSwitch, kPlaylists, Row(1), kSwitch, kNext})
        device.Tap(place);
    device.Advance(1000);
    EXPECT_EQ(Pitch(), 600);
    EXPECT_TRUE(device.Shows("Σοφία", kArtist));

    device.InsertStick();
    EXPECT_TRUE(device.Shows("Please wait..."));
    device.Advance(2000);
    EXPECT_EQ(Pitch(), 400);
    EXPECT_TRUE(device.Shows("1 / 3", kCounter));
}

TEST_F(Browse, APlaylistCannotLeaveItsFolder)
{
    Put("A.mp3", Tone(400));
    Put("lists/out.wpl", Playlist({"../A.mp3", "..\\A.mp3",
                                   "..\xC1\x9C"
                                   "A.mp3",
                                   ".."}));
    Start();
    device.Tap(kPlaylists);
    device.Tap(Row(0));
    for (int row = 0; row < 4; ++row) {
        device.Tap(Row(row));
        EXPECT_TRUE(device.Shows("File Not Found", kTitle)) << row;
        device.Tap(kSwitch);
    }
}

TEST_F(Browse, ShuffleReordersAroundTheTrackThatPlays)
{
    PutThreeTones();
    StartPlaying(2);
    for (const char* place : {"1 / 3", "3 / 3"}) {
        for (const Rect& button : {kSwitch, kShuffle, kSwitch})
            device.Tap(button);
        EXPECT_TRUE(device.Shows(place, kCounter));
        EXPECT_EQ(Pitch(), 800);
        device.Tap(kTitle);
        EXPECT_TRUE(device.Shows(place[0] == '1' ? "Now Playing..." : "Current Playlist", kHeading));
    }
}

TEST_F(Browse, APulledCardStopsTheMusicAndEmptiesEverything)
{
    PutThreeTones();
    WriteFile(device.Stick() / "D.mp3", "");
    StartPlaying();
    device.Ctl({"sd", "eject"});
    for (const Rect& button : {kPlay, kNext, kPrevious, kTitle})
        device.Tap(button);
    EXPECT_EQ(Pitch(), 0);
    EXPECT_TRUE(device.Shows("No entry available!", kTitle));
    EXPECT_TRUE(device.Shows("0 / 0", kCounter));
    EXPECT_TRUE(device.Shows("00:00", kTotal));

    device.InsertCard();
    device.Ctl({"sd", "eject"}); // before the scan that it asked for
    device.Advance(3000);
    device.Tap(kSwitch);
    EXPECT_TRUE(device.Shows("0 / 0", kCounter));
    device.InsertStick();
    device.Advance(1100);
    EXPECT_TRUE(device.Shows("D.mp3", Row(0)));
}

TEST_F(Browse, WhatStaysInIsScannedAgainWhenTheOtherStorageGoes)
{
    PutThreeTones();
    WriteFile(device.Stick() / "D.mp3", "");
    device.BootBare({"--sd", device.Card(), "--usb", device.Stick()});
    device.Start("MP3");
    device.Advance(1400);
    device.Tap(kSongs);
    EXPECT_TRUE(device.Shows("D.mp3", Row(3)));
    device.Ctl({"usb", "eject"});
    EXPECT_TRUE(device.Shows("Updating Media Database"));
    device.Advance(1100);
    device.Tap(kSongs);
    EXPECT_TRUE(device.Shows("C.mp3", Row(2)));
    EXPECT_FALSE(device.Shows("D.mp3"));
}

}
}
