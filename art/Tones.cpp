#include "art/Tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

Sound Melody(const std::vector<Note>& notes, double left, double right)
{
    constexpr double kAmplitude = 16000;
    constexpr double kFadeSeconds = 0.006;
    Sound sound;
    for (const auto& [hertz, milliseconds] : notes) {
        const double length = milliseconds / 1000.0;
        for (int frame = 0; frame < milliseconds * kSampleRate / 1000; ++frame) {
            const double time = static_cast<double>(frame) / kSampleRate;
            const double phase = 2 * std::numbers::pi * hertz * time;
            const double envelope =
                std::min({1.0, time / kFadeSeconds, (length - time) / kFadeSeconds}) * std::exp(-1.5 * time / length);
            const double sample = kAmplitude * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
            sound.push_back({static_cast<std::int16_t>(sample * left), static_cast<std::int16_t>(sample * right)});
        }
    }
    return sound;
}

}
