#include "viewer/Picture.h"

#include "appkit/Jpeg.h"

#include "tests/viewer/Pictures.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace viewer;
using Type = PictureType;

constexpr std::size_t kMemory = 200 << 20;
constexpr Size kPhoto{640, 480};

Picture FullScreen(const Bytes& file, Type type, Rotation rotation = Rotation::No, std::size_t memory = kMemory)
{
    return DecodePicture(file, {type, kScreen.Size(), rotation}, memory);
}

std::string CornersOf(const CBitmap& bitmap)
{
    return bitmap ? Corners(bitmap.Bounds(), [&](Point at) { return ToColour(bitmap.Row(at.y)[at.x]); }) : "none";
}

TEST(Pictures, FitInTheirOwnProportionsAndAreNeverEnlarged)
{
    const struct {
        Size picture, room, drawn;
    } kCases[] = {{kPhoto, {277, 184}, {245, 184}},     {kPhoto, {480, 272}, {362, 272}},
                  {{200, 100}, {277, 184}, {200, 100}}, {{4000, 1000}, {480, 272}, {480, 120}},
                  {{9000, 2}, {480, 272}, {480, 1}},    {{1, 9000}, {480, 272}, {1, 272}}};
    for (const auto& [picture, room, drawn] : kCases)
        EXPECT_EQ(FitSize(picture, room), drawn) << picture.cx << 'x' << picture.cy;
}

TEST(Pictures, AreTurnedByTheSettingOrElseByTheirExifData)
{
    constexpr Size kWide{362, 272};
    constexpr Size kTall{204, 272};
    const struct {
        int orientation;
        Rotation rotation;
        Size size;
        const char* corners;
    } kCases[] = {
        {1, Rotation::No, kWide, "RGBW"},   {2, Rotation::No, kWide, "GRWB"},    {3, Rotation::No, kWide, "WBGR"},
        {4, Rotation::No, kWide, "BWRG"},   {5, Rotation::No, kTall, "RBGW"},    {6, Rotation::No, kTall, "BRWG"},
        {7, Rotation::No, kTall, "WGBR"},   {8, Rotation::No, kTall, "GWRB"},    {0, Rotation::No, kWide, "RGBW"},
        {6, Rotation::Left, kTall, "GWRB"}, {3, Rotation::Right, kTall, "BRWG"}, {7, Rotation::Right, kTall, "BRWG"}};
    for (const auto& [orientation, rotation, size, corners] : kCases) {
        const CBitmap shown = FullScreen(Jpeg(kPhoto, Quarters(kPhoto), orientation), Type::Jpeg, rotation).bitmap;
        EXPECT_EQ(shown.Size(), size) << orientation;
        EXPECT_EQ(CornersOf(shown), corners) << orientation;
    }
    EXPECT_EQ(CornersOf(FullScreen(Bmp(kPhoto, Quarters(kPhoto)), Type::Bmp, Rotation::Right).bitmap), "BRWG");
}

TEST(Pictures, FineLinesAverageToGrey)
{
    const Painter lines = [](Point at) { return at.x % 2 ? 0xFFFFFF : 0; };
    for (const Picture& picture :
         {FullScreen(Jpeg({2000, 300}, lines), Type::Jpeg), FullScreen(Bmp({2000, 300}, lines), Type::Bmp)}) {
        ASSERT_EQ(picture.bitmap.Width(), 480);
        for (const Pixel pixel : picture.bitmap.Row(30).subspan(1, 478))
            ASSERT_NEAR(pixel & 0xFF, 128, 24);
    }
}

TEST(Pictures, TheLongestPanoramaShowsWhole)
{
    for (const Size size : {Size{60000, 2}, Size{2, 60000}}) {
        const Painter ends = [](Point at) { return at.x + at.y < 59000 ? kRed : kBlue; };
        EXPECT_EQ(CornersOf(FullScreen(Bmp(size, ends), Type::Bmp).bitmap), size.cx > 2 ? "RBRB" : "RRBB");
    }
}

TEST(Pictures, GreyAndFourComponentFilesKeepTheirColours)
{
    const auto shown = [](const Bytes& pixel) {
        return ToColour(FullScreen(art::EncodeJpeg({1, 1}, pixel), Type::Jpeg).bitmap.Row(0)[0]);
    };
    EXPECT_EQ(shown({0x80}), 0x808080);
    EXPECT_EQ(LetterOf(shown({255, 0, 0, 255})), 'R');
    EXPECT_EQ(LetterOf(shown({255, 255, 255, 0})), 'K');
}

TEST(Pictures, ProgressiveFilesShowAsTheirPlainForms)
{
    constexpr Size kSize{1280, 960};
    Bytes colour;
    Bytes grey;
    for (int y = 0; y < kSize.cy; ++y) {
        for (int x = 0; x < kSize.cx; ++x) {
            const COLORREF quarter = Quarters(kSize)({x, y});
            for (const int shift : {0, 8, 16})
                colour.push_back(static_cast<BYTE>(quarter >> shift));
            grey.push_back(static_cast<BYTE>(x * 255 / kSize.cx));
        }
    }
    EXPECT_EQ(CornersOf(FullScreen(art::EncodeJpeg(kSize, colour, {}, {.progressive = true}), Type::Jpeg).bitmap),
              "RGBW");
    const CBitmap plain = FullScreen(art::EncodeJpeg(kSize, grey), Type::Jpeg).bitmap;
    const CBitmap progressive = FullScreen(art::EncodeJpeg(kSize, grey, {}, {.progressive = true}), Type::Jpeg).bitmap;
    ASSERT_EQ(progressive.Size(), plain.Size());
    for (const int x : {0, 100, 200, plain.Width() - 1}) {
        EXPECT_NEAR(progressive.Row(100)[x] & 0xFF, plain.Row(100)[x] & 0xFF, 4) << x;
        EXPECT_EQ(progressive.Row(100)[x] >> 8 & 0xFF, progressive.Row(100)[x] & 0xFF) << "grey";
    }
}

bool SamePixels(const CBitmap& a, const CBitmap& b)
{
    if (!a || a.Size() != b.Size())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (!std::ranges::equal(a.Row(y), b.Row(y)))
            return false;
    return true;
}

// Bands decoded apart and strips reduced apart make the picture that one decoder and one stretch make, to the bit:
// at every reduction, in colour, grey and inks, and in a file whose height is no whole number of coded rows.
TEST(Pictures, AreTheSameDecodedInBandsAndReducedInStrips)
{
    constexpr Size kSize{1003, 757};
    const auto noise = [](int x, int y, int salt) {
        return static_cast<BYTE>((x * 37 + y * 91 + salt) * 2654435761u >> 24);
    };
    Bytes colour;
    Bytes grey;
    Bytes inks;
    for (int y = 0; y < kSize.cy; ++y) {
        for (int x = 0; x < kSize.cx; ++x) {
            for (const int salt : {0, 1, 2})
                colour.push_back(static_cast<BYTE>(x * 200 / kSize.cx + noise(x, y, salt) % 40));
            grey.push_back(noise(x, y, 3));
            for (const int salt : {4, 5, 6, 7})
                inks.push_back(noise(x, y, salt));
        }
    }
    const SideBySide inTurn = InTurn;
    for (const Bytes& file :
         {art::EncodeJpeg(kSize, colour), art::EncodeJpeg(kSize, grey), art::EncodeJpeg(kSize, inks),
          art::EncodeJpeg(kSize, colour, {}, {.progressive = true})}) {
        for (const auto atLeast : {std::optional<CSize>(), std::optional(CSize{500, 300}),
                                   std::optional(CSize{250, 150}), std::optional(CSize{100, 80})}) {
            const CBitmap whole = DecodeJpeg(file, atLeast);
            EXPECT_TRUE(SamePixels(DecodeJpeg(file, atLeast, &inTurn), whole)) << (atLeast ? atLeast->cx : 0);
        }
        const PictureRequest request{Type::Jpeg, kScreen.Size()};
        EXPECT_TRUE(SamePixels(DecodePicture(file, request, kMemory, &inTurn).bitmap,
                               DecodePicture(file, request, kMemory).bitmap));
    }
}

Bytes Noise(Size size)
{
    Bytes colour;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            for (const int salt : {0, 1, 2})
                colour.push_back(static_cast<BYTE>(y * 150 / size.cy + ((x * 37 + y * 91 + salt) * 2654435761u >> 26)));
    return colour;
}

// A band below the first is decoded from where its coded row begins, which is found without decoding what lies
// before it, and the picture is still the same: with the colour sampled in each usual way, with restart markers or
// tables made for the picture, and in a file that breaks off into a marker or whose coded data is damaged above the
// band or within it.
TEST(Pictures, AreTheSameDecodedFromACodedRowOnHoweverTheFileIsCoded)
{
    constexpr Size kSize{611, 409};
    const Bytes colour = Noise(kSize);
    const Bytes plain = art::EncodeJpeg(kSize, colour);
    const auto at = [&](double share) {
        return static_cast<std::ptrdiff_t>(share * static_cast<double>(plain.size()));
    };
    const auto damaged = [&](double share) {
        Bytes file = plain;
        file[static_cast<std::size_t>(at(share))] ^= 0x5A;
        return file;
    };
    const auto marker = [&](std::ptrdiff_t offset) {
        Bytes file = plain;
        file.insert(file.begin() + offset, {0xFF, 0xD3});
        return file;
    };
    const std::vector<std::pair<std::string, Bytes>> files{
        {"4:4:4", art::EncodeJpeg(kSize, colour, {}, {.colourEvery = {1, 1}})},
        {"4:2:2", art::EncodeJpeg(kSize, colour, {}, {.colourEvery = {2, 1}})},
        {"restart markers", art::EncodeJpeg(kSize, colour, {}, {.restartRows = 1})},
        {"optimised tables", art::EncodeJpeg(kSize, colour, {}, {.optimised = true})},
        {"a marker above it", marker(at(0.5))},
        {"a marker within it", marker(at(0.85))},
        {"damaged above it", damaged(0.3)},
        {"damaged within it", damaged(0.9)},
    };
    const SideBySide inTurn = InTurn;
    for (const auto& [name, file] : files) {
        for (const auto atLeast : {std::optional<CSize>(), std::optional(CSize{150, 100})}) {
            const CBitmap whole = DecodeJpeg(file, atLeast);
            EXPECT_TRUE(SamePixels(DecodeJpeg(file, atLeast, &inTurn), whole)) << name;
        }
    }
}

// Where a file is cut short, its decoder stops decoding at the first unit that needs more than the data holds, and
// leaves the rest grey. Cut at each byte of its second half, above the lower band and within it, the picture is the
// same in bands.
TEST(Pictures, AreTheSameInBandsWhereverTheFileIsCutShort)
{
    const Bytes file = art::EncodeJpeg({61, 67}, Noise({61, 67}));
    const SideBySide inTurn = InTurn;
    for (std::size_t end = file.size() / 2; end < file.size(); ++end) {
        const ByteView cut(file.data(), end);
        ASSERT_TRUE(SamePixels(DecodeJpeg(cut, {}, &inTurn), DecodeJpeg(cut))) << end << " of " << file.size();
    }
}

// The first bytes of a picture, and then nothing up to 4 GB, as a file that was never finished leaves it. The
// nothing is not stored, and what is read of it is counted.
class NothingAfter final : public ByteSource {
public:
    explicit NothingAfter(ByteView start) : m_start(start) {}

    std::uint64_t Size() const override { return std::uint64_t{4} << 30; }

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const override
    {
        const std::size_t count = std::min<std::uint64_t>(buffer.size(), Size() - std::min(offset, Size()));
        std::ranges::fill(buffer.first(count), 0);
        if (offset < m_start.size())
            std::copy_n(m_start.begin() + static_cast<std::ptrdiff_t>(offset),
                        std::min<std::uint64_t>(count, m_start.size() - offset), buffer.begin());
        read += count;
        return count;
    }

    mutable std::uint64_t read = 0;

private:
    ByteView m_start;
};

TEST(Pictures, AreNotSearchedToTheEndOfAFileOfNothing)
{
    const Bytes plain = Jpeg(kPhoto, Quarters(kPhoto));
    Bytes samples;
    for (int y = 0; y < kPhoto.cy; ++y)
        for (int x = 0; x < kPhoto.cx; ++x)
            samples.insert(samples.end(), {static_cast<BYTE>(x), static_cast<BYTE>(y), static_cast<BYTE>(x ^ y)});
    const Bytes progressive = art::EncodeJpeg(kPhoto, samples, {}, {.progressive = true});
    const struct {
        ByteView start;
        Notice notice;
    } kCases[] = {{ByteView(plain).first(2), Notice::InvalidFile},
                  {ByteView(plain).first(plain.size() / 2), Notice::None},
                  {ByteView(progressive).first(progressive.size() / 2), Notice::None}};
    for (int number = 0; const auto& [start, notice] : kCases) {
        const NothingAfter file(start);
        EXPECT_EQ(DecodePicture(file, {Type::Jpeg, kScreen.Size()}, kMemory).notice, notice) << "case " << number;
        EXPECT_LT(file.read, std::uint64_t{64} << 20) << "case " << number;
        ++number;
    }
}

TEST(Pictures, BadAndHugeFilesGetANotice)
{
    const Bytes jpeg = Jpeg({16, 16}, Plain(kRed));
    const Bytes bmp = Bmp({16, 16}, Plain(kRed));
    Bytes damaged = Claiming({65000, 65000}, bmp);
    damaged[6] = 1;
    const struct {
        Bytes file;
        Type type;
        Notice notice;
    } kCases[] = {{{}, Type::Jpeg, Notice::InvalidFile},
                  {{}, Type::Bmp, Notice::InvalidFile},
                  {bmp, Type::Jpeg, Notice::InvalidFile},
                  {jpeg, Type::Bmp, Notice::InvalidFile},
                  {{jpeg.begin(), jpeg.begin() + 100}, Type::Jpeg, Notice::InvalidFile},
                  {{bmp.begin(), bmp.end() - 1}, Type::Bmp, Notice::InvalidFile},
                  {damaged, Type::Bmp, Notice::InvalidFile},
                  {Claiming({65000, 65000}, jpeg), Type::Jpeg, Notice::TooLarge},
                  {Claiming({65000, 65000}, bmp), Type::Bmp, Notice::TooLarge},
                  {Claiming({INT32_MAX, -INT32_MAX}, bmp), Type::Bmp, Notice::TooLarge}};
    for (int number = 0; const auto& [file, type, notice] : kCases)
        EXPECT_EQ(FullScreen(file, type).notice, notice) << "case " << number++;

    constexpr std::size_t kNeeded = 16 * 48 + 262144;
    EXPECT_EQ(FullScreen(jpeg, Type::Jpeg, Rotation::No, kNeeded).notice, Notice::None);
    EXPECT_EQ(FullScreen(jpeg, Type::Jpeg, Rotation::No, kNeeded - 1).notice, Notice::TooLarge);

    // Until its last scan a progressive file holds all its coefficients, here two bytes for each of the 16x16
    // samples of grey.
    const Bytes progressive = art::EncodeJpeg({16, 16}, Bytes(256, 0x80), {}, {.progressive = true});
    EXPECT_EQ(FullScreen(progressive, Type::Jpeg, Rotation::No, kNeeded + 512).notice, Notice::None);
    EXPECT_EQ(FullScreen(progressive, Type::Jpeg, Rotation::No, kNeeded + 511).notice, Notice::TooLarge);
}

}
}
