#include "appkit/Text.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr Pixel kR = 0xFFFF0000;
constexpr Pixel kB = 0xFF0000FF;

struct Bmp {
    int bits;
    Bytes data;
    DWORD compression = 0;
    std::vector<DWORD> table = {kB, kR}; // colours, or masks
    int width = 3;
    int height = 2;

    Bytes File() const
    {
        Bytes file{'B', 'M'};
        const auto offset = static_cast<int>(54 + 4 * table.size());
        for (const int word :
             {0, 0, offset, 40, width, height, 1 | bits << 16, static_cast<int>(compression), 0, 0, 0, 0, 0})
            Append(file, word);
        for (const DWORD entry : table)
            Append(file, entry);
        file.insert(file.end(), data.begin(), data.end());
        return file;
    }
};

std::vector<Pixel> PixelsOf(const CBitmap& bitmap)
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < bitmap.Height(); ++y)
        pixels.insert(pixels.end(), bitmap.Row(y).begin(), bitmap.Row(y).end());
    return pixels;
}

TEST(BitmapFile, EveryCommonFormGivesTheSamePicture)
{
    const Bmp kForms[] = {
        {1, {0x60, 0, 0, 0, 0x80, 0, 0, 0}},
        {4, {0x01, 0x10, 0, 0, 0x10, 0, 0, 0}},
        {8, {0, 1, 1, 0, 1, 0, 0, 0}},
        {.bits = 8, .data = {1, 0, 0, 0, 0, 1, 1, 0}, .height = -2},
        {16, {0x1F, 0, 0, 0x7C, 0, 0x7C, 0, 0, 0, 0x7C, 0x1F, 0, 0x1F, 0, 0, 0}},
        {16, {0x1F, 0, 0, 0xF8, 0, 0xF8, 0, 0, 0, 0xF8, 0x1F, 0, 0x1F, 0, 0, 0}, 3, {0xF800, 0x07E0, 0x1F}},
        {24, {255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 0}},
        {32, {255, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0}},
        {8, {0, 2, 1, 0, 200, 1, 0, 0, 0, 3, 1, 0, 0, 0, 0, 1}, 1},
        {4, {0, 3, 0x01, 0x10, 0, 0, 2, 0x10, 0, 1}, 2},
    };
    for (const Bmp& form : kForms)
        EXPECT_THAT(PixelsOf(DecodeBitmap(form.File())), testing::ElementsAre(kR, kB, kB, kB, kR, kR))
            << form.bits << " bits, compression " << form.compression;
}

// The same 3x2 picture of 8 bits behind a header of the given size: the oldest with 16-bit sizes and 3-byte
// colours, those of the other family (16 and 64), and the common one with each of its extensions.
Bytes WithHeader(DWORD headerSize, const std::vector<Pixel>& table, const Bytes& rows, DWORD coloursUsed = 0)
{
    const bool core = headerSize == 12;
    Bytes header;
    Append(header, headerSize);
    if (core) {
        for (const WORD word : {3, 2, 1, 8})
            Append(header, word);
    } else {
        for (const int word : {3, 2})
            Append(header, word);
        for (const WORD word : {1, 8})
            Append(header, word);
        header.resize(headerSize);
        if (headerSize >= 36)
            std::memcpy(&header[32], &coloursUsed, 4);
    }
    for (const Pixel colour : table)
        header.insert(header.end(), reinterpret_cast<const BYTE*>(&colour),
                      reinterpret_cast<const BYTE*>(&colour) + (core ? 3 : 4));
    Bytes file{'B', 'M'};
    for (const DWORD word : {0u, 0u, static_cast<DWORD>(14 + header.size())})
        Append(file, word);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), rows.begin(), rows.end());
    return file;
}

TEST(BitmapFile, EveryHeaderGivesTheSamePicture)
{
    for (const DWORD size : {12, 16, 40, 52, 56, 64, 108, 124})
        EXPECT_THAT(PixelsOf(DecodeBitmap(WithHeader(size, {kB, kR}, {0, 1, 1, 0, 1, 0, 0, 0}))),
                    testing::ElementsAre(kR, kB, kB, kB, kR, kR))
            << size;
}

// Not the colours that the bytes after the table would make.
TEST(BitmapFile, PixelsPastTheColourTableAreBlack)
{
    constexpr Pixel kBlack = 0xFF000000;
    const Bytes rows{0, 1, 5, 0, 2, 0, 0, 0};
    EXPECT_THAT(PixelsOf(DecodeBitmap(WithHeader(40, {kB, kR}, rows))),
                testing::ElementsAre(kBlack, kB, kB, kB, kR, kBlack));
    EXPECT_THAT(PixelsOf(DecodeBitmap(WithHeader(40, {kB, kR, kR}, rows, 2))),
                testing::ElementsAre(kBlack, kB, kB, kB, kR, kBlack));
}

TEST(BitmapFile, ADamagedOneIsRefused)
{
    const Bmp kDamaged[] = {
        {8, {0, 1, 1, 0, 1}},
        {7, Bytes(64)},
        {24, Bytes(64), 1},
        {8, {3, 1}, 1},
        {.bits = 24, .data = Bytes(64), .width = 65000, .height = 65000},
        {.bits = 8, .data = {0, 1}, .compression = 1, .width = 8000, .height = 8000},
        {.bits = 24, .data = Bytes(64), .width = -3},
        {.bits = 24, .data = Bytes(64), .height = INT32_MIN},
    };
    for (const Bmp& file : kDamaged)
        EXPECT_FALSE(DecodeBitmap(file.File())) << file.bits << " bits, " << file.width << " x " << file.height;
    EXPECT_FALSE(DecodeBitmap(AsBytes("BM")));
}

TEST(Drawing, BlitsAreClippedOnBothSidesAndHonourTheKey)
{
    const CBitmap source = DecodeBitmap(Bmp{8, {0, 1, 1, 0, 1, 0, 0, 0}}.File());
    CDC dc(CBitmap({3, 2}));
    dc.TransparentImage(Box(-1, -1, 99, 99), source, {}, ToColour(kB));
    EXPECT_THAT(PixelsOf(dc.Bitmap()), testing::ElementsAre(kR, kR, 0, 0, 0, 0));
    dc.BitBlt(Box(1, 0, 2, 2), dc.Bitmap(), {});
    dc.BitBlt(Box(0, 1, 9, 9), source, {-2, 0});
    EXPECT_THAT(PixelsOf(dc.Bitmap()), testing::ElementsAre(kR, kR, kR, 0, 0, kR));
}

TEST(Drawing, AFinePatternIsReducedToItsAverageUpToTheEdge)
{
    CDC stripes(CBitmap({1000, 40}));
    for (int x = 0; x < 1000; ++x)
        stripes.FillSolidRect(Box(x, 0, 1, 40), x % 2 ? kWhite : kBlack);
    CDC small(CBitmap({37, 3}));
    small.StretchBlt(small.Bitmap().Bounds(), stripes.Bitmap(), stripes.Bitmap().Bounds());
    for (const Pixel pixel : PixelsOf(small.Bitmap())) {
        EXPECT_EQ(pixel >> 24, 0xFF);
        EXPECT_NEAR(pixel & 0xFF, 128, 24);
    }
}

TEST(Drawing, EveryScriptHasItsOwnGlyphs)
{
    const Bytes missing = CTextInk(Bold(18), u"\u0E01").coverage;
    for (const CStringView letter : {u"ř", u"ğ", u"λ", u"Я", u"한"})
        EXPECT_NE(CTextInk(Bold(18), letter).coverage, missing) << ToUtf8(letter);
}

TEST(Drawing, ALongTextIsShortenedToWhatFits)
{
    const CFont font = Bold(18);
    const int whole = font.GetTextExtent(u"Evening Ferry").cx;
    EXPECT_EQ(ShortenText(u"Evening Ferry", font, whole), u"Evening Ferry");
    EXPECT_EQ(ShortenText(u"Evening Ferry", font, font.GetTextExtent(u"Even...").cx + 1), u"Even...");
    EXPECT_EQ(ShortenText(u"Evening Ferry", font, font.GetTextExtent(u"Even...").cx), u"Eve...");
    EXPECT_EQ(ShortenText(u"Evening Ferry", font, 2), u"...");
}

}
}
