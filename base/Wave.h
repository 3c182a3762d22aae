#pragma once

#include "base/Bytes.h"

#include <optional>

// All sound inside the device has this one format.
inline constexpr int kSampleRate = 44100;

struct SoundFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

using Sound = std::vector<SoundFrame>;

Bytes WaveHeader(std::size_t frames);
Bytes EncodeWave(const Sound& sound);

// Reads an uncompressed wave file of 8 or 16 bits, mono or stereo, at any common rate.
std::optional<Sound> DecodeWave(ByteView file);
