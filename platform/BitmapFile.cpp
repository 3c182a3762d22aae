#include "platform/Bitmap.h"

#include <array>

namespace {

enum class Compression : DWORD { None, Rle8, Rle4, BitFields };

constexpr Pixel kOpaque = 0xFF000000;
constexpr std::size_t kFileHeaderSize = 14;
constexpr DWORD kOldHeaderSize = 12;
constexpr DWORD kHeaderSize = 40;
constexpr std::uint64_t kMostPixels = 64 << 20;

struct Header {
    DWORD size;
    CSize pixels;
    bool topDown;
    unsigned bits;
    Compression compression;

    int RowOf(int line) const { return topDown ? line : pixels.cy - 1 - line; }
};

std::optional<Header> ReadHeader(ByteView file)
{
    const auto size = ReadAt<DWORD>(file, kFileHeaderSize);
    const bool old = size == kOldHeaderSize;
    const int width = old ? ReadAt<WORD>(file, 18) : ReadAt<std::int32_t>(file, 18);
    const int height = old ? ReadAt<WORD>(file, 20) : ReadAt<std::int32_t>(file, 22);
    if (!AsText(file).starts_with("BM") || (!old && size < kHeaderSize) || width <= 0 || height == 0 ||
        height == INT32_MIN)
        return std::nullopt;
    return Header{size,
                  {width, std::abs(height)},
                  height < 0,
                  ReadAt<WORD>(file, old ? 24 : 28),
                  old ? Compression::None : ReadAt<Compression>(file, 30)};
}

using Palette = std::array<Pixel, 256>;

Palette ReadPalette(ByteView file, const Header& header)
{
    Palette palette{};
    const std::size_t entrySize = header.size == kOldHeaderSize ? 3 : 4;
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = kOpaque | ReadAt<Pixel>(file, kFileHeaderSize + header.size + i * entrySize);
    return palette;
}

using Masks = std::array<DWORD, 3>;

Masks ReadMasks(ByteView file, const Header& header)
{
    if (header.compression == Compression::BitFields)
        return ReadAt<Masks>(file, kFileHeaderSize + kHeaderSize);
    return header.bits == 16 ? Masks{0x7C00, 0x03E0, 0x001F} : Masks{0xFF0000, 0xFF00, 0xFF};
}

Pixel Unmask(DWORD value, const Masks& masks)
{
    Pixel pixel = 0xFF;
    for (const DWORD mask : masks)
        pixel = pixel << 8 | (mask ? std::uint64_t{value & mask} * 255 / mask : 0);
    return pixel;
}

CBitmap DecodeRows(ByteView file, ByteView data, const Header& header)
{
    const std::uint64_t stride = (std::uint64_t{header.bits} * header.pixels.cx + 31) / 32 * 4;
    if (stride * header.pixels.cy > data.size())
        return {};
    const Palette palette = ReadPalette(file, header);
    const Masks masks = ReadMasks(file, header);
    const unsigned bits = header.bits;
    CBitmap bitmap(header.pixels);
    for (int line = 0; line < header.pixels.cy; ++line) {
        const BYTE* source = data.data() + stride * line;
        for (std::size_t x = 0; Pixel & pixel : bitmap.Row(header.RowOf(line))) {
            const BYTE* at = source + x * bits / 8;
            if (bits == 24)
                pixel = kOpaque | at[2] << 16 | at[1] << 8 | at[0];
            else if (bits <= 8)
                pixel = palette[*at >> (8 - bits - x * bits % 8) & ((1 << bits) - 1)];
            else
                pixel = Unmask(ReadAt<DWORD>({at, bits / 8}), masks);
            ++x;
        }
    }
    return bitmap;
}

CBitmap DecodeRuns(ByteView data, const Palette& palette, const Header& header)
{
    // Two bytes give at most 255 pixels; only a small picture is believed to skip more than it draws.
    if (std::uint64_t{1} * header.pixels.cx * header.pixels.cy > std::max<std::uint64_t>(data.size() * 128, 1 << 20))
        return {};
    CBitmap bitmap(header.pixels);
    for (int y = 0; y < bitmap.Height(); ++y)
        std::ranges::fill(bitmap.Row(y), palette[0]);

    std::size_t x = 0;
    int line = 0;
    const auto put = [&](BYTE byte, int position) {
        if (x < bitmap.Row(0).size())
            bitmap.Row(header.RowOf(line))[x] = palette[header.bits == 8 ? byte : position % 2 ? byte & 15 : byte >> 4];
        ++x;
    };
    for (std::size_t at = 0; line < bitmap.Height();) {
        if (at + 2 > data.size())
            return {};
        const BYTE count = data[at++];
        const BYTE value = data[at++];
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(value, i);
        } else if (value == 0) {
            x = 0;
            ++line;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            x += ReadAt<BYTE>(data, at++);
            line += ReadAt<BYTE>(data, at++);
        } else {
            for (int i = 0; i < value; ++i)
                put(ReadAt<BYTE>(data, at + i * header.bits / 8), i);
            at += (value * header.bits + 15) / 16 * 2;
        }
    }
    return bitmap;
}

}

std::optional<CSize> ReadBitmapSize(ByteView file)
{
    const auto header = ReadHeader(file);
    return header ? std::optional(header->pixels) : std::nullopt;
}

CBitmap DecodeBitmap(ByteView file)
{
    const auto header = ReadHeader(file);
    const auto dataOffset = ReadAt<DWORD>(file, 10);
    if (!header || dataOffset >= file.size() || std::uint64_t{1} * header->pixels.cx * header->pixels.cy > kMostPixels)
        return {};

    const ByteView data = file.subspan(dataOffset);
    const auto is = [&](Compression compression, std::initializer_list<unsigned> depths) {
        return header->compression == compression && std::ranges::count(depths, header->bits) != 0;
    };
    if (is(Compression::None, {1, 4, 8, 16, 24, 32}) || is(Compression::BitFields, {16, 32}))
        return DecodeRows(file, data, *header);
    if (is(Compression::Rle8, {8}) || is(Compression::Rle4, {4}))
        return DecodeRuns(data, ReadPalette(file, *header), *header);
    return {};
}
