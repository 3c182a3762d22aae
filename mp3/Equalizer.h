#pragma once

#include "platform/Types.h"

#include <array>

namespace mp3 {

// The codec's tone steps: 0 is the strongest boost, 7 neutral, 14 the deepest cut, and 15 bypasses the filter.
struct EqualizerPreset {
    CStringView name;
    WORD bass;
    WORD treble;
};

inline constexpr std::array<EqualizerPreset, 5> kPresets{
    {{u"Normal", 15, 15}, {u"Classic", 13, 3}, {u"Jazz", 3, 10}, {u"Rock", 4, 3}, {u"Pop", 7, 2}}};
inline constexpr int kFlatPreset = 0;

constexpr bool IsPreset(int preset)
{
    return preset >= 0 && preset < std::ssize(kPresets);
}

// False when the codec does not answer.
bool ApplyEqualizer(int preset);

}
