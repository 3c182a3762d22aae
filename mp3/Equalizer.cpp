#include "mp3/Equalizer.h"

#include "API/KORVEL_API/io/Ac97.h"
#include "platform/Thread.h"

namespace mp3 {
namespace {

constexpr WORD kOtherBits = 0xF0F0;

// This runs on the window's thread: it yields between attempts, and soon gives up on a dead codec.
constexpr Ac97Pace kPace{.pause = [](DWORD microseconds) { Sleep(microseconds / 1000); }, .attempts = 1000};

}

bool ApplyEqualizer(int preset)
{
    const auto tone = IsPreset(preset) ? AC97_Read(hw::Ac97::kTone, kPace) : std::nullopt;
    if (tone)
        AC97_Write(hw::Ac97::kTone, (*tone & kOtherBits) | kPresets[preset].bass << 8 | kPresets[preset].treble, kPace);
    return tone.has_value();
}

}
