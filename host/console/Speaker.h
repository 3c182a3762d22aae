#pragma once

#include "host/board/Mixer.h"

namespace host {

// Plays the mixer's output on the machine. Without a sound device it says so and stays silent.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();
};

}
