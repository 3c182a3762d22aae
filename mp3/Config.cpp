#include "mp3/Config.h"

#include "mp3/Equalizer.h"

namespace mp3 {

Mp3Config Mp3Config::Parse(ByteView file)
{
    Bytes bytes = BytesOf(Mp3Config());
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());
    auto config = ReadAt<Mp3Config>(bytes);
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
