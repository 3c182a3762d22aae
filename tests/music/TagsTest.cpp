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
