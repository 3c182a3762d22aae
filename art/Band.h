#pragma once

#include "base/Wave.h"

#include <string_view>

namespace art {

// Notes are steps of a major scale: 1 to 7, and a to g an octave higher.
struct Tune {
    int key; // the first step, in semitones from middle C
    int beatsPerMinute;
    std::string_view chords; // the root of each bar's triad
    std::string_view melody; // a character for each eighth; '-' holds a note, and a blank parts the bars
};

// An electric piano's melody over broken chords and a bass, in a small room.
Sound Perform(const Tune& tune);

}
