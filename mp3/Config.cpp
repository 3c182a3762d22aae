#include "mp3/Config.h"

#include "mp3/Equalizer.h"

namespace mp3 {

Mp3Config Mp3Config::Parse(ByteView file)
{
    Mp3Config config = ReadOver(Mp3Config(), file);
    if (config.volume < 0 || config.volume > kLoudest)
        config.volume = kLoudest;
    if (!IsPreset(config.preset))
        config.preset = kFlatPreset;
    if (config.repeat != kRepeatAll)
        config.repeat = kRepeatOff;
    config.shuffle = config.shuffle != 0;
    return config;
}

}
