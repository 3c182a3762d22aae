#pragma once

#include "tests/support/Device.h"

namespace tests {

// A video that tells its own time: each picture carries its number in stripes, and a tone sounds in the odd seconds.
struct TestVideo {
    static constexpr int kHertz = 1000;

    int seconds = 6;
    Size size{160, 120};
    int rate = 25;
    std::string options = "-c:v wmv2"; // for ffmpeg's output
    std::string sound = "anull";       // a filter for the tone
    std::string scene = "color=gray";  // what is seen under the stripes

    void Write(const fs::path& file) const;

    // Both are for a video with the proportions 4:3. The second needs it playing, and lets a few seconds pass.
    static int NumberOn(const Screen& screen);
    double MillisecondsOutOfStep(const Device& device) const;
};

// Boots with the card in, and leaves the video player's list on the screen. The list has no demo video.
void BootToVideoList(Device& device, const Device::Words& options = {});

}
