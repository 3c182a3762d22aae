#include "viewer/Exif.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using viewer::ProbeExifOrientation;
using Words = std::vector<int>; // of 16 bits, big-endian

Words operator+(Words first, const Words& second)
{
    for (const int word : second)
        first.push_back(word);
    return first;
}

Words Segment(int marker, const Words& data)
{
    return Words{0xFF00 | marker, 2 + 2 * static_cast<int>(data.size())} + data;
}

// The first directory follows at offset 8.
Words Exif(const Words& directories)
{
    return Segment(0xE1, Words{0x4578, 0x6966, 0, 0x4D4D, 42, 0, 8} + directories);
}

Words Orientation(int value)
{
    return {0x0112, 3, 0, 1, value, 0};
}

Words Pointer(int tag, int offset)
{
    return {tag, 4, 0, 1, 0, offset};
}

Words Directory(const Words& entries, int link = 0)
{
    return Words{static_cast<int>(entries.size() / 6)} + entries + Words{0, link};
}

Bytes File(const Words& segments)
{
    Bytes file;
    for (const int word : Words{0xFFD8} + segments)
        for (const int byte : {word >> 8, word})
            file.push_back(static_cast<std::uint8_t>(byte));
    return file;
}

const Words kSix = Exif(Directory(Orientation(6)));

TEST(Exif, FindsTheFirstOrientationThatCanBeReached)
{
    constexpr int kSecond = 26; // where a directory lies that follows one of one entry
    const Words eight = Directory(Orientation(8));
    const struct {
        const char* what;
        Words segments;
        int orientation;
    } kCases[] = {
        {"first segment", kSix, 6},
        {"behind others", Segment(0xE0, {1, 2, 3}) + Segment(0xE1, {0x6874, 0x7470}) + kSix, 6},
        {"in the picture's data", Segment(0xDA, {}) + kSix, 1},
        {"five prefixes", Words{0xFFFF, 0xFFFF} + kSix, 6},
        {"seven prefixes", Words{0xFFFF, 0xFFFF, 0xFFFF} + kSix, 1},
        {"a length below 2", Words{0xFFE0, 0} + kSix, 1},
        {"no tag", Exif(Directory({})), 1},
        {"out of range", Exif(Directory(Orientation(9))), 0},
        {"before the thumbnail's", Exif(Directory(Orientation(3), kSecond) + eight), 3},
        {"linked", Exif(Directory(Pointer(1, 0), kSecond) + eight), 8},
        {"interoperability", Exif(Directory(Pointer(0xA005, kSecond)) + eight), 8},
        {"sub-directory", Exif(Directory(Pointer(0x8769, kSecond)) + eight), 1},
        {"no link", Exif(Words{1} + Orientation(6)), 6},
        {"too many entries", Exif(Words{2} + Orientation(6)), 1},
        {"a ratio", Exif(Directory({0x0112, 5, 0, 1, 0, kSecond}) + Words{0, 13, 0, 2}), 6},
        {"a ratio of nothing", Exif(Directory({0x0112, 5, 0, 1, 0, kSecond}) + Words{0, 6, 0, 0}), 0},
        {"a value in the next segment",
         Exif(Directory({0x0112, 5, 0, 1, 0, kSecond + 4})) + Segment(0xE2, {0, 6, 0, 1}), 1},
        {"bad entries", Exif(Directory(Words{0x0112, 13, 0, 1, 3, 0, 0x0112, 3, 2, 0, 0, 0} + Orientation(8))), 8},
    };
    for (const auto& [what, segments, orientation] : kCases)
        EXPECT_EQ(ProbeExifOrientation(File(segments)), orientation) << what;
}

TEST(Exif, HostileDataEndsTheSearch)
{
    Words loops;
    for (int entry = 0; entry < 5000; ++entry)
        loops = std::move(loops) + Pointer(0xA005, 8);
    EXPECT_EQ(ProbeExifOrientation(File(Exif(Directory(loops, 8)))), 1);

    const Bytes whole = File(kSix);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        EXPECT_EQ(ProbeExifOrientation(ByteView(whole).first(at)), 1);
        Bytes damaged = whole;
        damaged[at] = 0xFF;
        EXPECT_LE(static_cast<unsigned>(ProbeExifOrientation(damaged)), 8U);
    }
}

}
}
