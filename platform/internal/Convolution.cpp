#include "platform/internal/Convolution.h"

#include <algorithm>
#include <limits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace convolution {
namespace {

// One axis of the filter: its taps for each phase of a pixel's place.
struct Axis {
    int taps;
    int phaseBits;
    const pixman_fixed_t* weights; // taps for each of the 1 << phaseBits phases
    pixman_fixed_t scale;
};

// Where the taps of each row or column of the target fall on the source, clamped to it, and the phase of its
// weights. pixman places a pixel's filter at its centre, transformed and rounded to the middle of its phase. The
// taps across come in pairs, the last one repeated where their number is odd, with no weight.
struct Places {
    int stride; // taps for each place
    std::vector<int> phases;
    std::vector<int> taps;
};

Places PlacesOf(const Axis& axis, int stride, int first, int count, int length)
{
    const int phaseShift = 16 - axis.phaseBits;
    const int offset = ((axis.taps << 16) - pixman_fixed_1) >> 1;
    const auto startOf = static_cast<pixman_fixed_t>((std::int64_t{axis.scale} * 0x8000 + 0x8000) >> 16);
    Places places{stride, {}, {}};
    for (int index = first; index < first + count; ++index) {
        const auto centre = static_cast<pixman_fixed_t>(std::int64_t{axis.scale} * index + startOf);
        const pixman_fixed_t rounded = ((centre >> phaseShift) << phaseShift) + ((1 << phaseShift) >> 1);
        places.phases.push_back((rounded & 0xFFFF) >> phaseShift);
        const int tap = pixman_fixed_to_int(rounded - pixman_fixed_e - offset);
        for (int step = 0; step < stride; ++step)
            places.taps.push_back(std::clamp(tap + std::min(step, axis.taps - 1), 0, length - 1));
    }
    return places;
}

// The weight of each tap, for each phase down and across, as pixman rounds their products; the taps across are
// padded to the stride with none. A box's weights are never negative.
std::vector<int> Weights(const Axis& across, int stride, const Axis& down)
{
    std::vector<int> weights;
    for (int phaseDown = 0; phaseDown < 1 << down.phaseBits; ++phaseDown) {
        for (int phaseAcross = 0; phaseAcross < 1 << across.phaseBits; ++phaseAcross) {
            for (int row = 0; row < down.taps; ++row) {
                for (int column = 0; column < stride; ++column) {
                    const std::int64_t product =
                        column < across.taps ? std::int64_t{across.weights[phaseAcross * across.taps + column]} *
                                                   down.weights[phaseDown * down.taps + row]
                                             : 0;
                    weights.push_back(static_cast<int>(std::max<std::int64_t>((product + 0x8000) >> 16, 0)));
                }
            }
        }
    }
    return weights;
}

// What one pixel of the target sees: the source's rows under it, the columns of its taps, and their weights.
struct Taps {
    std::span<const Pixel* const> lines;
    const int* columns;
    const int* weights;
    int stride;
};

// Two of a pixel's channels in the halves of a word, so that one multiplication weighs both: a channel's weighed
// sum, at most 255 times a little more than 1 << 16, never reaches the other half.
Pixel Weighed(const Taps& taps)
{
    constexpr std::uint64_t kLowHalf = 0xFFFFFFFF;
    const auto spread = [](Pixel pixel) { return (pixel & 0xFF) | std::uint64_t{pixel & 0xFF0000} << 16; };
    const auto gathered = [](std::uint64_t sums, int shift) {
        const auto channel = [](std::uint64_t sum) {
            return static_cast<Pixel>(std::min<std::uint64_t>((sum + 0x8000) >> 16, 0xFF));
        };
        return (channel(sums & kLowHalf) | channel(sums >> 32) << 16) << shift;
    };
    std::uint64_t blueAndRed = 0;
    std::uint64_t greenAndAlpha = 0;
    const int* weight = taps.weights;
    for (const Pixel* line : taps.lines) {
        for (int tap = 0; tap < taps.stride; ++tap, ++weight) {
            const Pixel pixel = line[taps.columns[tap]];
            blueAndRed += spread(pixel) * static_cast<std::uint64_t>(*weight);
            greenAndAlpha += spread(pixel >> 8) * static_cast<std::uint64_t>(*weight);
        }
    }
    return gathered(blueAndRed, 0) | gathered(greenAndAlpha, 8);
}

#if defined(__SSE2__)
// The same with weights that fit in 16 bits, two taps at a time: their channels side by side, each pair
// multiplied by the pair of weights and added in one instruction.
Pixel WeighedInPairs(const Taps& taps)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero;
    const int* weight = taps.weights;
    for (const Pixel* line : taps.lines) {
        for (int tap = 0; tap < taps.stride; tap += 2, weight += 2) {
            const __m128i first = _mm_cvtsi32_si128(static_cast<int>(line[taps.columns[tap]]));
            const __m128i second = _mm_cvtsi32_si128(static_cast<int>(line[taps.columns[tap + 1]]));
            const __m128i channels = _mm_unpacklo_epi8(_mm_unpacklo_epi8(first, second), zero);
            const __m128i weights = _mm_set1_epi32(weight[0] | weight[1] << 16);
            sums = _mm_add_epi32(sums, _mm_madd_epi16(channels, weights));
        }
    }
    const __m128i rounded = _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32(0x8000)), 16);
    const __m128i narrow = _mm_packs_epi32(rounded, rounded);
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(narrow, narrow)));
}

constexpr bool kPairs = true;
#else
Pixel WeighedInPairs(const Taps& taps)
{
    return Weighed(taps);
}

constexpr bool kPairs = false;
#endif

}

bool Stretch(const CBitmap& target, const CRect& area, const CRect& to, const CBitmap& source, const CRect& part,
             std::span<const pixman_fixed_t> filter, pixman_fixed_t scaleX, pixman_fixed_t scaleY)
{
    constexpr std::size_t kHead = 4;
    constexpr std::int64_t kMostWeights = 1 << 20;
    if (filter.size() < kHead)
        return false;
    const Axis across{pixman_fixed_to_int(filter[0]), pixman_fixed_to_int(filter[2]), filter.data() + kHead, scaleX};
    const Axis down{pixman_fixed_to_int(filter[1]), pixman_fixed_to_int(filter[3]),
                    across.weights + (across.taps << across.phaseBits), scaleY};
    const int stride = (across.taps + 1) / 2 * 2;
    if (filter.size() != kHead + (std::size_t{1} << across.phaseBits) * across.taps +
                             (std::size_t{1} << down.phaseBits) * down.taps ||
        std::int64_t{stride} * down.taps << (across.phaseBits + down.phaseBits) > kMostWeights)
        return false;
    const Places columns = PlacesOf(across, stride, area.left - to.left, area.Width(), part.Width());
    const Places rows = PlacesOf(down, down.taps, area.top - to.top, area.Height(), part.Height());
    const std::vector<int> weights = Weights(across, stride, down);
    const bool pairs = kPairs && std::ranges::max(weights) <= std::numeric_limits<std::int16_t>::max();
    const int perPhase = stride * down.taps;
    std::vector<const Pixel*> lines(static_cast<std::size_t>(down.taps));
    for (int y = 0; y < area.Height(); ++y) {
        for (int tap = 0; tap < down.taps; ++tap)
            lines[tap] = source.Row(part.top + rows.taps[y * down.taps + tap]).data() + part.left;
        const int* rowWeights = weights.data() + (rows.phases[y] << across.phaseBits) * perPhase;
        Pixel* out = target.Row(area.top + y).data() + area.left;
        for (int x = 0; x < area.Width(); ++x) {
            const Taps taps{lines, columns.taps.data() + x * stride, rowWeights + columns.phases[x] * perPhase, stride};
            out[x] = pairs ? WeighedInPairs(taps) : Weighed(taps);
        }
    }
    return true;
}

}
