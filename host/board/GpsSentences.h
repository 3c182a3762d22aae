#pragma once

#include "host/kernel/Clock.h"

#include <string>

namespace host {

// N sends only the standard sentences, T adds ZDA, and K adds ODA too and reports signals on half the scale.
enum class GpsModel { N, K, T };

// What the GPS receiver has to tell in one second.
struct GpsReport {
    static constexpr int kSatellites = 10;

    GpsModel model;
    Milliseconds time; // since 1970
    int inView;
    bool fix;
};

// NMEA 0183, from a place that does not move.
std::string GpsSentences(const GpsReport& report);

}
