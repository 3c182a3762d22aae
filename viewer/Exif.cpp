#include "viewer/Exif.h"

#include <algorithm>
#include <array>
#include <optional>

namespace viewer {
namespace {

using namespace std::string_view_literals;

constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::size_t kMostPrefixes = 6;
constexpr std::size_t kLengthSize = 2;
constexpr std::string_view kSignature = "Exif\0\0"sv;

enum Format { kByte = 1, kAscii, kShort, kLong, kRatio, kSByte, kUndefined, kSShort, kSLong, kSRatio, kFloat, kDouble };
constexpr std::array<std::size_t, kDouble + 1> kFormatSizes{0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

// What lies beyond the end reads as 0.
template <class T>
T ReadOrdered(ByteView bytes, std::size_t offset, bool bigEndian)
{
    auto raw = ReadAt<std::array<std::uint8_t, sizeof(T)>>(bytes, offset);
    if (bigEndian)
        std::ranges::reverse(raw);
    return std::bit_cast<T>(raw);
}

// Walks the directories of a TIFF block for the first orientation tag.
class OrientationSearch {
public:
    explicit OrientationSearch(ByteView tiff) : m_tiff(tiff), m_bigEndian(AsText(tiff).starts_with("MM")) {}

    std::optional<int> Run()
    {
        constexpr int kTiffMagic = 42;
        if (!(m_bigEndian || AsText(m_tiff).starts_with("II")) || Read<std::uint16_t>(2) != kTiffMagic)
            return std::nullopt;
        return InDirectory(Read<std::uint32_t>(4), 0);
    }

private:
    static constexpr std::size_t kEntrySize = 12;
    static constexpr int kDeepest = 4;
    static constexpr std::uint32_t kMostComponents = 0x10000;
    static constexpr std::uint16_t kOrientationTag = 0x0112;
    static constexpr std::uint16_t kInteroperabilityTag = 0xA005;

    template <class T>
    T Read(std::size_t offset) const
    {
        return ReadOrdered<T>(m_tiff, offset, m_bigEndian);
    }

    std::optional<int> InDirectory(std::size_t start, int level)
    {
        const std::size_t link = start + 2 + kEntrySize * Read<std::uint16_t>(start);
        const bool hasLink = link + 4 <= m_tiff.size();
        // Some cameras end the block without the last link, or with half of it.
        const bool whole = hasLink || link == m_tiff.size() || link + 2 == m_tiff.size();
        if (level > kDeepest || !whole || --m_directoriesLeft < 0)
            return std::nullopt;

        for (std::size_t entry = start + 2; entry < link; entry += kEntrySize)
            if (const auto found = InEntry(entry, level))
                return found;
        const std::uint32_t next = hasLink ? Read<std::uint32_t>(link) : 0;
        return next != 0 ? InDirectory(next, level + 1) : std::nullopt;
    }

    std::optional<int> InEntry(std::size_t entry, int level)
    {
        const auto tag = Read<std::uint16_t>(entry);
        const auto format = Read<std::uint16_t>(entry + 2);
        const auto components = Read<std::uint32_t>(entry + 4);
        if (format < kByte || format > kDouble || components > kMostComponents)
            return std::nullopt;
        const std::size_t size = components * kFormatSizes[format];
        const std::size_t value = size <= 4 ? entry + 8 : Read<std::uint32_t>(entry + 8);
        if (value + size > m_tiff.size())
            return std::nullopt;

        if (tag == kOrientationTag) {
            const double number = NumberAt(value, static_cast<Format>(format));
            return number >= 0 && number < 9 ? static_cast<int>(number) : 0;
        }
        return tag == kInteroperabilityTag ? InDirectory(Read<std::uint32_t>(value), level + 1) : std::nullopt;
    }

    double NumberAt(std::size_t offset, Format format) const
    {
        const auto ratio = [](double numerator, double denominator) {
            return denominator == 0 ? 0 : numerator / denominator;
        };
        switch (format) {
        case kByte: return Read<std::uint8_t>(offset);
        case kSByte: return Read<std::int8_t>(offset);
        case kShort: return Read<std::uint16_t>(offset);
        case kSShort: return Read<std::int16_t>(offset);
        case kLong: return Read<std::uint32_t>(offset);
        case kSLong: return Read<std::int32_t>(offset);
        case kRatio: return ratio(Read<std::uint32_t>(offset), Read<std::uint32_t>(offset + 4));
        case kSRatio: return ratio(Read<std::int32_t>(offset), Read<std::int32_t>(offset + 4));
        case kFloat: return ReadAt<float>(m_tiff, offset);
        case kDouble: return ReadAt<double>(m_tiff, offset);
        default: return 0;
        }
    }

    ByteView m_tiff;
    bool m_bigEndian;

    // The depth alone is no bound: a directory with thousands of pointers to itself would be walked for years.
    int m_directoriesLeft = 100;
};

}

int ReadExifOrientation(ByteView segment)
{
    if (segment.size() < kLengthSize || !AsText(segment.subspan(kLengthSize)).starts_with(kSignature))
        return kAsStored;
    return OrientationSearch(segment.subspan(kLengthSize + kSignature.size())).Run().value_or(kAsStored);
}

int ProbeExifOrientation(const ByteSource& file)
{
    // Cameras put it among the first few segments; a file of endless tiny ones is not walked to its end.
    constexpr int kMostSegments = 100;
    constexpr std::size_t kMarkerWindow = kMostPrefixes + 1 + kLengthSize;
    if (!AsText(file.Read(0, 2)).starts_with("\xFF\xD8"))
        return kAsStored;
    std::uint64_t offset = 2;
    for (int segment = 0; segment < kMostSegments; ++segment) {
        const Bytes window = file.Read(offset, kMarkerWindow);
        const std::size_t prefixes = AsText(window).find_first_not_of(static_cast<char>(kMarkerPrefix));
        if (prefixes > kMostPrefixes || prefixes >= window.size())
            return kAsStored;
        const std::uint8_t marker = window[prefixes];
        offset += prefixes + 1;

        const std::size_t length = ReadOrdered<std::uint16_t>(window, prefixes + 1, true);
        if (marker == kStartOfScan || marker == kEndOfImage || length < kLengthSize || offset + length > file.Size())
            return kAsStored;
        if (marker == kApp1) {
            const Bytes bytes = file.Read(offset, length);
            if (AsText(bytes).substr(kLengthSize).starts_with("Exif"))
                return ReadExifOrientation(bytes);
        }
        offset += length;
    }
    return kAsStored;
}

}
