#pragma once

#include "platform/Types.h"

// Covers the screen, has five crosses touched in turn, and from then on corrects every touch by how far those
// lay off. Touches that disagree with each other start it over; any key gives it up and changes nothing. False when
// the correction could not be stored, which then changes nothing either.
bool TouchCalibrate(CStringView title);
