#include "tests/support/Videos.h"

#include <fmt/core.h>

namespace tests {
namespace {

constexpr int kStripes = 10;
constexpr Rect kPicture = Box(59, 0, 362, 272);

}

void TestVideo::Write(const fs::path& file) const
{
    fs::create_directories(file.parent_path());
    const std::string graph = fmt::format(
        "color=s={5}x2:r={2},format=gray,geq='255*mod(floor(N/pow(2,X)),2)',scale={0}:{1}/8:flags=neighbor[number];"
        "{3}:s={0}x{1}:r={2}[scene];[scene][number]overlay;aevalsrc='0.5*mod(floor(t),2)*sin(2*PI*{6}*t)':d={7},{4}",
        size.cx, size.cy, rate, scene, sound, kStripes, kHertz, seconds);
    const std::string command =
        fmt::format(R"(ffmpeg -v error -y -filter_complex "{}" -t {} -q:v 4 -g 50 -c:a wmav2 -b:a 64k -f asf {} '{}')",
                    graph, seconds, options, file.string());
    if (const auto [status, output] = Shell(command); status != 0)
        throw std::runtime_error(output);
}

int TestVideo::NumberOn(const Screen& screen)
{
    int number = 0;
    for (int bit = 0; bit < kStripes; ++bit)
        if ((screen.At({kPicture.left + kPicture.Width() * (2 * bit + 1) / (2 * kStripes), 12}) & 0xFF) > 128)
            number |= 1 << bit;
    return number;
}

// From the moment that the picture in the middle of a silent second comes up, the tone is half a second away.
double TestVideo::MillisecondsOutOfStep(const Device& device) const
{
    const auto advanceTo = [&](int number, int step) {
        for (int waited = 0; NumberOn(device.Look()) % (2 * rate) != number; waited += step) {
            if (waited > 3000)
                throw std::runtime_error("the picture does not move");
            device.Advance(step);
        }
    };
    const int middle = rate / 2;
    advanceTo(middle - 1, 1000 / rate - 1);
    advanceTo(middle, 1);

    const Sound heard = device.Listen(1000);
    const auto onset = std::ranges::find_if(heard, [](const SoundFrame& frame) { return frame.left > 1000; });
    return std::abs(1000.0 * (onset - heard.begin()) / kSampleRate - 1000.0 * (rate - middle) / rate);
}

void BootToVideoList(Device& device, const Device::Words& options)
{
    device.BootBare(options);
    fs::remove(device.System() / "Demo.wmv");
    WriteFile(device.State() / "windows/Homedeck.txt", "");
    device.InsertCard();
    device.Start("Flick");
}

}
