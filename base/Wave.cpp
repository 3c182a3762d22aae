#include "base/Wave.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint16_t kPcm = 1;

struct WaveFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bits;

    bool IsPlayable() const
    {
        return encoding == kPcm && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 4000 &&
               rate <= 192000;
    }
};

ByteView FindChunk(ByteView file, std::string_view name)
{
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = std::min<std::size_t>(ReadAt<std::uint32_t>(file, at + 4), file.size() - at - 8);
        if (AsText(file.subspan(at, 4)) == name)
            return file.subspan(at + 8, size);
        at += 8 + size + size % 2;
    }
    return {};
}

}

Bytes WaveHeader(std::size_t frames)
{
    const auto size = static_cast<std::uint32_t>(frames * sizeof(SoundFrame));
    Bytes header;
    const auto tag = [&](std::string_view text) { std::ranges::copy(text, std::back_inserter(header)); };
    tag("RIFF");
    Append(header, size + 36);
    tag("WAVEfmt ");
    Append<std::uint32_t>(header, sizeof(WaveFormat));
    Append(header, WaveFormat{kPcm, 2, kSampleRate, kSampleRate * sizeof(SoundFrame), sizeof(SoundFrame), 16});
    tag("data");
    Append(header, size);
    return header;
}

Bytes EncodeWave(const Sound& sound)
{
    Bytes file = WaveHeader(sound.size());
    for (const SoundFrame& frame : sound)
        Append(file, frame);
    return file;
}

std::optional<Sound> DecodeWave(ByteView file)
{
    const auto format = ReadAt<WaveFormat>(FindChunk(file, "fmt "));
    if (!AsText(file).starts_with("RIFF") || !format.IsPlayable())
        return std::nullopt;

    const ByteView data = FindChunk(file, "data");
    const std::size_t frames = data.size() / (format.channels * format.bits / 8);
    const auto stored = [&](std::size_t frame, int channel) -> double {
        const std::size_t index = std::min(frame, frames - 1) * format.channels + channel;
        return format.bits == 8 ? (data[index] - 128) * 256 : ReadAt<std::int16_t>(data, index * 2);
    };
    const auto resampled = [&](std::size_t frame, int channel) {
        const std::size_t before = frame * format.rate / kSampleRate;
        const double between = static_cast<double>(frame * format.rate % kSampleRate) / kSampleRate;
        return static_cast<std::int16_t>(std::lerp(stored(before, channel), stored(before + 1, channel), between));
    };

    Sound sound(frames * kSampleRate / format.rate);
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i] = {resampled(i, 0), resampled(i, format.channels - 1)};
    return sound;
}
