#include "API/KORVEL_API/tmc/TmcProtocol.h"
#include "appkit/Language.h"
#include "base/Volume.h"
#include "base/Wave.h"
#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "tests/fuzz/Target.h"
#include "tests/support/Paths.h"

#include <fcntl.h>

namespace fuzz {
namespace {

Bytes BitmapSeed(int bits, int compression, const Bytes& data)
{
    Bytes file{'B', 'M'};
    for (const int word : {0, 0, 66, 40, 3, 2, 1 | bits << 16, compression, 0, 0, 0, 0, 0, 0xF800, 0x07E0, 0x1F})
        Append(file, word);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

const Target kBitmap(
    "bmp",
    [] {
        return std::vector<Bytes>{BitmapSeed(1, 0, Bytes(8, 0x55)), BitmapSeed(24, 0, Bytes(24, 7)),
                                  BitmapSeed(16, 3, Bytes(16, 9)),
                                  BitmapSeed(8, 1, {0, 2, 1, 0, 2, 1, 0, 0, 0, 3, 1, 0, 2, 0, 0, 1}),
                                  BitmapSeed(4, 2, {0, 3, 0x01, 0x10, 0, 0, 2, 0x10, 0, 1})};
    },
    [](ByteView input) {
        if (const CBitmap bitmap = DecodeBitmap(input))
            Require(ReadBitmapSize(input) == bitmap.Size());
    });

const Target kWave(
    "wave",
    [] {
        return std::vector<Bytes>{EncodeWave(Sound(20, {100, -100}))};
    },
    [](ByteView input) { DecodeWave(input); });

const Target kLanguage(
    "language-file",
    [] {
        return std::vector<Bytes>{
            ToWideBytes(u"\uFEFF[01]Sprache\r\n[02]Die Navigation ist noch in Betrieb. Bitte@beenden.\r\n"),
            Seed("[LANGUAGE]\r\nlanguage=1031\r\n")};
    },
    [](ByteView input) {
        ParseLanguageIni(AsText(input));
        CLanguageTexts texts(input);
        texts.Split(2, 40);
        Require(texts[2].size() <= CLanguageTexts::kLongestText);
        BreakLines(Bold(18), texts[2], 100);
    });

const Target kTraffic(
    "traffic-receiver",
    [] {
        return std::vector<Bytes>{ToWideBytes(u"\x180\x48\x02\x14F\x17C\x01\xE0\x01\x14F\x17C\x08\xE4ghijklmn\x14F")};
    },
    [](ByteView input) {
        CTmcFramer framer;
        for (std::size_t at = 0; at < input.size(); at += 2)
            framer.Take(ReadAt<WORD>(input, at), at > 8);
    });

// A card with every way out that a folder can offer, beside a file that no path may reach.
struct Trap {
    Trap()
    {
        tests::WriteFile(folder / "secret", "outside");
        tests::WriteFile(folder / "card/Music/song", "inside");
        std::filesystem::create_symlink("../secret", folder / "card/link");
        std::filesystem::create_symlink("..", folder / "card/up");
        card = UniqueFd(open((folder / "card").c_str(), O_DIRECTORY));
    }

    tests::TemporaryFolder folder;
    UniqueFd card;
};

const Target kPaths(
    "device-path",
    [] {
        return std::vector<Bytes>{Seed(R"(\SDMMC Disk\music\SONG)"), Seed(R"(\sdmmc disk\..\secret)"),
                                  Seed(R"(\Windows\link)"), Seed(R"(\USB DISK\up\secret)"),
                                  Seed("\\ResidentFlash\\Music/../../secret\xE9")};
    },
    [](ByteView input) {
        static const Trap trap;
        const std::u16string path = ToUtf16(AsText(input));
        Require(ToUtf8(path) == AsText(input));
        const auto parsed = DevicePath::Parse(path);
        if (const auto location = parsed ? Location::Find(trap.card, parsed->names) : std::nullopt)
            Require(ReadAll(location->OpenFile(O_RDONLY), 100) != Seed("outside"));
    });

}
}
