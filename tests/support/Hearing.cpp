#include "tests/support/Hearing.h"

#include <complex>
#include <numbers>

namespace tests {
namespace {

double Sample(const SoundFrame& frame, Ear ear)
{
    return ear == Ear::Left ? frame.left : frame.right;
}

}

double Loudness(const Sound& sound, Ear ear)
{
    double energy = 0;
    for (const SoundFrame& frame : sound)
        energy += Sample(frame, ear) * Sample(frame, ear);
    return sound.empty() ? 0 : std::sqrt(energy / static_cast<double>(sound.size()));
}

double LevelAt(const Sound& sound, double hertz, Ear ear)
{
    std::complex<double> sum;
    for (double phase = 0; const SoundFrame& frame : sound) {
        sum += Sample(frame, ear) * std::polar(1.0, phase);
        phase += 2 * std::numbers::pi * hertz / kSampleRate;
    }
    return sound.empty() ? 0 : 2 * std::abs(sum) / static_cast<double>(sound.size());
}

}
