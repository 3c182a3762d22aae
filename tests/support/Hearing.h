#pragma once

#include "base/Wave.h"

namespace tests {

enum class Ear { Left, Right };

// The root mean square, on the scale of the samples; 0 is silence.
double Loudness(const Sound& sound, Ear ear = Ear::Left);

// The amplitude of one frequency.
double LevelAt(const Sound& sound, double hertz, Ear ear = Ear::Left);

}
