#include "bench/support/Playback.h"
#include "tests/support/Videos.h"

#include <set>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using tests::Device;
using tests::TestVideo;

// Busy enough to give the decoder work.
constexpr auto kScene = "testsrc2=d=60";

void Play(Device& device, const TestVideo& video, const Device::Words& options = {})
{
    video.Write(device.Card() / "Clip.wmv");
    tests::BootToVideoList(device, options);
    device.Key("RETURN");
}

// The reference decodes the same file and scales its pictures to the size of the screen, as the player does; in a
// window it shows them there, and the device shows its whole screen, the control bar over the picture.
void ComparePlayback(const std::string& what, const TestVideo& video)
{
    const tests::TemporaryFolder folder;
    const fs::path media = folder / "Clip.wmv";
    video.Write(media);
    bench::ComparePlayback({.what = what,
                            .program = "Flick",
                            .media = media,
                            .start =
                                [&](Device& device, const Device::Words& options) {
                                    PutOnCard(device, media);
                                    tests::BootToVideoList(device, options);
                                    device.Key("RETURN");
                                },
                            .reference = "--vf=scale=480:272"});
}

FIGURES(VideoProcessorTime)
{
    ComparePlayback("320x240 at 25", {.seconds = 40, .size = {320, 240}, .scene = kScene});
    ComparePlayback("640x480 at 30", {.seconds = 40, .size = {640, 480}, .rate = 30, .scene = kScene});
}

// Judged by the numbers that come up on the screen, in real time.
FIGURES(VideoFramesShown)
{
    constexpr int kFirst = 30, kCount = 300;
    Device device;
    Play(device, {.seconds = 13, .size = {640, 480}, .rate = 30, .scene = kScene}, {"--clock", "real"});
    std::set<int> seen;
    for (const auto end = std::chrono::steady_clock::now() + 12s; std::chrono::steady_clock::now() < end;) {
        if (const int number = TestVideo::NumberOn(device.Look()); number >= kFirst && number < kFirst + kCount)
            seen.insert(number);
        std::this_thread::sleep_for(2ms);
    }
    Report({"640x480 at 30, pictures in the file", kCount, "", "pictures seen", static_cast<double>(seen.size())});
}

FIGURES(VideoInStep)
{
    const TestVideo video{.seconds = 40, .size = {320, 240}, .scene = kScene};
    Device device;
    Play(device, video);
    Report({"picture to sound, at the start", video.MillisecondsOutOfStep(device), "ms", "budget", 50});
    device.Advance(30'000);
    Report({"picture to sound, after 30 s", video.MillisecondsOutOfStep(device), "ms", "budget", 50});
    device.Tap(240, 100);
    device.Tap(210, 245);
    Report({"picture to sound, after a seek", video.MillisecondsOutOfStep(device), "ms", "budget", 50});
}

}
}
