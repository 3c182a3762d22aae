#pragma once

#include "appkit/Messages.h"
#include "tests/support/Device.h"
#include "tests/support/Music.h"

namespace tests {

// A device with the music player on it, and the places on its screens.
class Player : public testing::Test {
protected:
    static constexpr Rect kHeading = Box(13, 1, 180, 20);
    static constexpr Rect kCounter = Box(227, 1, 82, 20);
    static constexpr Rect kSwitch = Box(397, 231, 83, 41); // Play on Browse, Browse on Now Playing

    static constexpr Rect kArtists = Box(11, 73, 136, 35);
    static constexpr Rect kPlaylists = Box(11, 147, 136, 35);
    static constexpr Rect kSongs = Box(11, 184, 136, 35);
    static constexpr Rect kRepeat = Box(82, 231, 160, 41);
    static constexpr Rect kShuffle = Box(241, 231, 160, 41);

    static constexpr Rect kPlay = Box(70, 89, 34, 34);
    static constexpr Rect kStop = Box(70, 178, 34, 34);
    static constexpr Rect kPrevious = Box(20, 132, 34, 34);
    static constexpr Rect kNext = Box(114, 132, 34, 34);
    static constexpr Rect kEqualizer = Box(25, 37, 119, 23);
    static constexpr Rect kTitle = Box(183, 65, 285, 22);
    static constexpr Rect kArtist = Box(183, 91, 285, 20);
    static constexpr Rect kArt = Box(378, 129, 90, 90);
    static constexpr Rect kElapsed = Box(82, 251, 51, 17);
    static constexpr Rect kTotal = Box(350, 251, 51, 17);

    static constexpr Rect Row(int index) { return Box(166, 36 + 37 * index, 288, 37); }

    static std::string Tone(int hertz, int seconds = 10, const std::string& extension = "mp3")
    {
        return Generate("sine=" + std::to_string(hertz) + ":d=" + std::to_string(seconds), extension);
    }

    void Put(const std::string& name, const std::string& contents) const { WriteFile(device.Card() / name, contents); }

    // A.mp3, B.mp3 and C.mp3 hum at 400, 600 and 800 Hz.
    void PutThreeTones(int seconds = 10) const
    {
        for (const auto& [name, hertz] : {std::pair{"A.mp3", 400}, {"B.mp3", 600}, {"C.mp3", 800}})
            Put(name, Tone(hertz, seconds));
    }

    // Ends on Browse, with the first track loaded.
    void Start()
    {
        device.BootBare({"--sd", device.Card()});
        device.Start("MP3");
        device.Advance(1400);
    }

    void StartPlaying(int row = 0)
    {
        Start();
        device.Tap(Row(row));
    }

    // The pitch heard in the next 200 ms, to the nearest 100 Hz; 0 is silence. A touch's click passes first.
    int Pitch() const
    {
        const Sound sound = Hear();
        for (int hertz = 100; hertz <= 1000; hertz += 100)
            if (LevelAt(sound, hertz) > Loudness(sound))
                return hertz;
        return Loudness(sound) == 0 ? 0 : -1;
    }

    Sound Hear() const
    {
        device.Advance(100);
        return device.Listen(100);
    }

    void Post(unsigned message, long wParam = 0) const { device.Post("QV_MP3", message, wParam); }

    Device device;
};

}
