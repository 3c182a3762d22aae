#pragma once

#include "base/Wave.h"

namespace art {

struct Note {
    double hertz; // 0 is a rest
    int milliseconds;
};

// Soft bell-like notes, one after the other. The gains are those of the two channels.
Sound Melody(const std::vector<Note>& notes, double left = 1, double right = 1);

}
