#include "mp3/AlbumArt.h"
#include "tests/support/Music.h"
#include "tests/support/Paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace tests {
namespace {

using mp3::ArtKind;

mp3::CTagFile Open(const std::string& contents)
{
    const TemporaryFolder folder;
    WriteFile(folder / "track", contents);
    return mp3::CTagFile(UniqueFd(open((folder / "track").c_str(), O_RDONLY | O_CLOEXEC)));
}

TEST(Tags, GiveTheFourTexts)
{
    constexpr char kEncrypted = 0x04;
    std::string version1 = "TAGOld title";
    version1.resize(127, '\0');
    const std::pair<std::string, std::string> cases[] = {
        {Id3Tag(Id3Text("TIT2", "  Ωμέγα 🎵 ") + Id3Text("TPE1", "Dvořák") + Id3Text("TALB", "첫눈") +
                Id3Text("TCON", "13")),
         "Ωμέγα 🎵|Dvořák|첫눈|Pop"},
        {Id3Tag(Id3Frame("TIT2", std::string(1, '\0') + "It\x92s\ncaf\xE9")), "It’s café|||"},
        {Id3Tag(Id3Text("TIT2", "") + Id3Text("TCON", "") + Id3Text("TALB", "Left")), "||Left|"},
        {Id3Tag(Id3Frame("TPE1", "\x80secret", kEncrypted) + Id3Text("TIT2", "Open")), "Open|||"},
        {Id3Tag(Id3Text("TIT2", std::string(300, 'x'))), std::string(201, 'x') + "|||"},
        {Id3Tag(Id3Text("TIT2", "Cut short")).substr(0, 24), "|||"},
        {"sound" + version1 + '\x11', "Old title|||Rock"},
        {"", "|||"},
    };
    for (const auto& [file, expected] : cases) {
        const auto [title, artist, album, genre] = Open(file).Read();
        EXPECT_EQ(ToUtf8(title + u'|' + artist + u'|' + album + u'|' + genre), expected);
    }
}

// The forms that taggers write, built byte by byte.
namespace forms {

std::string BigEndian(std::size_t value, int bytes)
{
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += static_cast<char>(value >> shift & 0xFF);
    return text;
}

std::string SevenBit(std::size_t value)
{
    std::string text;
    for (const int shift : {21, 14, 7, 0})
        text += static_cast<char>(value >> shift & 0x7F);
    return text;
}

std::string Tag(char version, char flags, const std::string& body)
{
    return std::string("ID3") + version + '\0' + flags + SevenBit(body.size()) + body;
}

std::string Frame22(const std::string& id, const std::string& body)
{
    return id + BigEndian(body.size(), 3) + body;
}

// Also what one tagger writes in version 2.4, where the size should have seven bits to a byte.
std::string Frame23(const std::string& id, const std::string& body)
{
    return id + BigEndian(body.size(), 4) + std::string(2, '\0') + body;
}

// Every 0xFF is followed by a 0, so that no player takes the tag for sound.
std::string Unsynchronised(const std::string& bytes)
{
    std::string result;
    for (const char byte : bytes) {
        result += byte;
        if (byte == '\xFF')
            result += '\0';
    }
    return result;
}

// Encoding 1 with a byte order mark, or 2, big-endian without one.
std::string Utf16(std::u16string_view text, bool littleEndian, bool mark = true)
{
    std::string bytes(1, mark ? '\1' : '\2');
    for (const char16_t c : mark ? u"\uFEFF" + std::u16string(text) : std::u16string(text)) {
        const char low = static_cast<char>(c & 0xFF);
        const char high = static_cast<char>(c >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

}

TEST(Tags, AreReadInEveryVersionAndEncoding)
{
    using namespace forms;
    using namespace std::string_literals;
    const std::string padding(100, '\0');
    const std::pair<std::string, std::string> cases[] = {
        {Tag(2, 0,
             Frame22("TT2", "\0D\xE9j\xE0 vu"s) + Frame22("TP1", Utf16(u"Björk ♫", true)) + Frame22("TCO", "\0(17)"s) +
                 padding),
         "Déjà vu|Björk ♫||Rock"},
        {Tag(3, 0,
             Frame23("TIT2", Utf16(u"Ωμέγα", true)) + Frame23("TPE1", Utf16(u"Dvořák", false)) +
                 Frame23("TALB", "\0\xFFsland"s) + padding),
         "Ωμέγα|Dvořák|ÿsland|"},
        {Tag(3, '\x80', Unsynchronised(Frame23("TIT2", Utf16(u"ÿ♪", true)) + Frame23("TALB", "\0\xFF\xFB"s))),
         "ÿ♪||ÿû|"},
        {Tag(3, '\x40', BigEndian(6, 4) + std::string(6, '\0') + Frame23("TIT2", "\0Extended"s) + padding),
         "Extended|||"},
        {Tag(4, '\x40',
             SevenBit(6) + "\1" + std::string(1, '\0') + Id3Frame("TIT2", Utf16(u"첫눈", false, false)) +
                 Id3Text("TPE1", "Sigur Rós") + padding),
         "첫눈|Sigur Rós||"},
        {Tag(4, '\x80', Id3Frame("TIT2", Unsynchronised(Utf16(u"ÿes", true)), 0x02) + Id3Text("TCON", "Jazz")),
         "ÿes|||Jazz"},
        // Only the old tag at the end is read behind one that claims more than any real one needs.
        {"ID3\4\0\0\x7F\x7F\x7F\x7F"s + Frame23("TIT2", "\0Lost"s) + "TAG" + "Old title" + std::string(115, '\0') +
             '\xFF',
         "Old title|||"},
        // libid3tag finds no frame in a version 2.4 tag whose frame sizes have eight bits to a byte.
        {Tag(4, 0, Frame23("TIT2", "\3" + std::string(200, 'a')) + Frame23("TPE1", "\3Artist")), "|||"},
    };
    for (const auto& [file, expected] : cases) {
        const auto [title, artist, album, genre] = Open(file).Read();
        EXPECT_EQ(ToUtf8(title + u'|' + artist + u'|' + album + u'|' + genre), expected);
    }
}

// Where a file holds several tags, they count as libid3tag's own file reading counts them.
TEST(Tags, CombineAsTheyLieInTheFile)
{
    using namespace forms;
    using namespace std::string_literals;
    const auto old = [](const std::string& title) {
        std::string tag = "TAG" + title;
        tag.resize(127, '\0');
        return tag + '\x11';
    };
    const auto appended = [](const std::string& frames) {
        return "ID3\4\0\x10"s + SevenBit(frames.size()) + frames + "3DI\4\0\x10"s + SevenBit(frames.size());
    };
    const auto seek = [](std::size_t offset) { return Id3Frame("SEEK", BigEndian(offset, 4)); };
    const std::string update = SevenBit(7) + "\1\x40"s + '\0';
    const std::string sound(300, '\xAA');
    const std::string once = Id3Tag(Id3Text("TIT2", "Once") + seek(0));
    const std::pair<std::string, std::string> cases[] = {
        {Id3Tag(Id3Text("TIT2", "New")) + sound + old("Old"), "New|||"},
        {sound + appended(Id3Text("TALB", "End")) + old("Old"), "||End|"},
        {Id3Tag(Id3Text("TIT2", "Start")) + sound + appended(Id3Text("TALB", "End")), "||End|"},
        {Tag(4, '\x40', update + Id3Text("TIT2", "New") + Id3Text("TALB", "Added")) + sound + old("Old"),
         "Old||Added|Rock"},
        {Id3Tag(Id3Text("TIT2", "Start") + seek(100)) + std::string(100, '\xAA') + Id3Tag(Id3Text("TPE1", "Sought")) +
             sound,
         "|Sought||"},
        {Id3Tag(Id3Text("TIT2", "Start") + seek(99)) + std::string(100, '\xAA') + Id3Tag(Id3Text("TPE1", "Sought")) +
             sound,
         "Start|||"},
        // A tag that reaches into the old one is not read, nor one that overlaps a broken tag before it.
        {Id3Tag(Id3Text("TIT2", "New") + std::string(200, '\0')).substr(0, 100) + old("Old"), "Old|||Rock"},
        {"ID3\4\0\0"s + SevenBit(1000) + sound + appended(Id3Text("TALB", "End")), "|||"},
        {Id3Tag(Id3Text("TIT2", "Long") + Id3Picture("image/png", std::string(9000, 'p'))) + sound + old("Old"),
         "Long|||"},
        // A seek frame that points at the tag's own end, in a file where that tag is also the one at the end.
        {once + std::string(128 - once.size(), '\0'), "Once|||"},
        // Nor one that claims more than any real one needs, wherever it lies.
        {Id3Tag(Id3Text("TIT2", "New")) + sound + "3DI\4\0\x10\x7F\x7F\x7F\x7F"s, "New|||"},
    };
    for (const auto& [file, expected] : cases) {
        const auto [title, artist, album, genre] = Open(file).Read();
        EXPECT_EQ(ToUtf8(title + u'|' + artist + u'|' + album + u'|' + genre), expected);
    }
}

TEST(Tags, OfferTheFirstPictureWhenItIsJpegOrPng)
{
    const std::pair<std::string, ArtKind> cases[] = {
        {Id3Picture("IMAGE/JPEG", "data"), ArtKind::Jpeg},
        {Id3Picture("image/jpg", "data"), ArtKind::Jpeg},
        {Id3Picture("image/png", "data") + Id3Picture("image/jpeg", "data"), ArtKind::Png},
        {Id3Picture("image/gif", "data") + Id3Picture("image/jpeg", "data"), ArtKind::None},
        {Id3Picture("image/png", ""), ArtKind::None},
        {Id3Frame("APIC", "\x80secret", 0x04), ArtKind::None},
    };
    for (const auto& [frames, kind] : cases)
        EXPECT_EQ(Open(Id3Tag(frames)).Picture().kind, kind);
}

TEST(AlbumArt, IsShownOnlyWhenWholeAndSmallEnoughForTheMemory)
{
    constexpr std::size_t kNeeded = 120 * 608 + 262144; // rows of 202 pixels, padded to four bytes
    for (const auto& [kind, extension] : {std::pair{ArtKind::Jpeg, "jpg"}, {ArtKind::Png, "png"}}) {
        const std::string file = Generate("color=white:s=202x120", extension, "-frames 1");
        const CBitmap art = mp3::DecodeArt(kind, AsBytes(file), kNeeded);
        ASSERT_EQ(art.Size(), mp3::kArtSize) << extension;
        EXPECT_GT(art.Row(89)[89], 0xFFF00000);
        EXPECT_FALSE(mp3::DecodeArt(kind, AsBytes(file), kNeeded - 1));
        EXPECT_FALSE(mp3::DecodeArt(kind, AsBytes(file).first(70), kNeeded));
    }
}

// Interlaced pictures come in seven passes, which must end as the same picture as one plain pass.
TEST(AlbumArt, IsTheSameInterlacedOrNotAtEveryDepth)
{
    const auto pixels = [](const CBitmap& art) {
        std::vector<Pixel> all;
        for (int y = 0; y < art.Height(); ++y)
            all.insert(all.end(), art.Row(y).begin(), art.Row(y).end());
        return all;
    };
    for (const std::string format : {"rgba64be", "rgb48be", "gray16be", "rgb24", "ya8", "pal8"}) {
        const auto art = [&](const std::string& flags) {
            const std::string file = Generate("testsrc=s=120x90", "png", "-frames 1 -pix_fmt " + format + flags);
            return mp3::DecodeArt(ArtKind::Png, AsBytes(file), 64 << 20);
        };
        const CBitmap plain = art("");
        ASSERT_EQ(plain.Size(), mp3::kArtSize) << format;
        EXPECT_EQ(pixels(art(" -flags +ildct")), pixels(plain)) << format;
    }
}

}
}
