#include "platform/Bitmap.h"

#include <array>

namespace {

enum class Compression : DWORD { None, Rle8, Rle4, BitFields, AlphaBitFields = 6, Unreadable = 0xFFFFFFFF };

constexpr Pixel kOpaque = 0xFF000000;
constexpr std::size_t kFileHeaderSize = 14;
constexpr DWORD kCoreHeaderSize = 12;       // the oldest form, with 16-bit sizes and 3-byte colours
constexpr DWORD kShortOs2Size = 16;         // a later form, which may stop after the depth
constexpr DWORD kLongOs2Size = 64;          // the whole of that form
constexpr DWORD kHeaderSize = 40;           // the common one; the later ones only add to it
constexpr std::size_t kLongestHeader = 124; // of those that are known
constexpr std::uint64_t kMostPixels = 64 << 20;

struct Header {
    DWORD size;
    CSize pixels;
    bool topDown;
    unsigned bits;
    Compression compression;
    DWORD dataOffset;
    DWORD coloursUsed;

    int RowOf(int line) const { return topDown ? line : pixels.cy - 1 - line; }
    std::size_t ColourSize() const { return size == kCoreHeaderSize ? 3 : 4; }
};

Compression CompressionOf(ByteView head, DWORD size)
{
    constexpr std::size_t kCompressionEnd = 20;
    if (size == kCoreHeaderSize || size < kCompressionEnd)
        return Compression::None;
    const auto compression = ReadAt<Compression>(head, 30);
    // In the other family of headers 3 and 4 are Huffman codes and 24-bit runs, which nothing here reads.
    if ((size < kHeaderSize || size == kLongOs2Size) && compression >= Compression::BitFields)
        return Compression::Unreadable;
    return compression;
}

std::optional<Header> ReadHeader(ByteView head)
{
    const auto size = ReadAt<DWORD>(head, kFileHeaderSize);
    const bool core = size == kCoreHeaderSize;
    const int width = core ? ReadAt<WORD>(head, 18) : ReadAt<std::int32_t>(head, 18);
    const int height = core ? ReadAt<WORD>(head, 20) : ReadAt<std::int32_t>(head, 22);
    if (!AsText(head).starts_with("BM") || (!core && size < kShortOs2Size) || width <= 0 || height == 0 ||
        height == INT32_MIN)
        return std::nullopt;
    constexpr std::size_t kColoursUsedEnd = 36;
    return Header{size,
                  {width, std::abs(height)},
                  height < 0,
                  ReadAt<WORD>(head, core ? 24 : 28),
                  CompressionOf(head, size),
                  ReadAt<DWORD>(head, 10),
                  size >= kColoursUsedEnd ? ReadAt<DWORD>(head, 46) : 0};
}

using Palette = std::array<Pixel, 256>;

// A pixel that points past the colour table is black, not whatever bytes follow the table.
Palette ReadPalette(const ByteSource& file, const Header& header)
{
    Palette palette;
    palette.fill(kOpaque);
    if (header.bits > 8)
        return palette;
    const std::size_t start = kFileHeaderSize + header.size;
    std::size_t count = std::size_t{1} << header.bits;
    if (header.coloursUsed != 0)
        count = std::min<std::size_t>(count, header.coloursUsed);
    if (header.dataOffset >= start)
        count = std::min(count, (header.dataOffset - start) / header.ColourSize());
    const Bytes table = file.Read(start, count * header.ColourSize());
    for (std::size_t i = 0; i < count; ++i)
        palette[i] = kOpaque | (ReadAt<Pixel>(table, i * header.ColourSize()) & 0xFFFFFF);
    return palette;
}

using Masks = std::array<DWORD, 3>;

Masks ReadMasks(ByteView head, const Header& header)
{
    if (header.compression == Compression::BitFields || header.compression == Compression::AlphaBitFields)
        return ReadAt<Masks>(head, kFileHeaderSize + kHeaderSize);
    return header.bits == 16 ? Masks{0x7C00, 0x03E0, 0x001F} : Masks{0xFF0000, 0xFF00, 0xFF};
}

Pixel Unmask(DWORD value, const Masks& masks)
{
    Pixel pixel = 0xFF;
    for (const DWORD mask : masks)
        pixel = pixel << 8 | (mask ? std::uint64_t{value & mask} * 255 / mask : 0);
    return pixel;
}

// One row at a time, so that only the picture itself is held.
CBitmap DecodeRows(const ByteSource& file, ByteView head, const Header& header)
{
    const std::uint64_t stride = (std::uint64_t{header.bits} * header.pixels.cx + 31) / 32 * 4;
    if (header.dataOffset >= file.Size() || stride * header.pixels.cy > file.Size() - header.dataOffset)
        return {};
    const Palette palette = ReadPalette(file, header);
    const Masks masks = ReadMasks(head, header);
    const unsigned bits = header.bits;
    CBitmap bitmap(header.pixels);
    Bytes row(stride);
    for (int line = 0; line < header.pixels.cy; ++line) {
        if (file.ReadAt(header.dataOffset + stride * line, row) != row.size())
            return {};
        for (std::size_t x = 0; Pixel & pixel : bitmap.Row(header.RowOf(line))) {
            const BYTE* at = row.data() + x * bits / 8;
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

// Runs take at most two bytes for each pixel, and two more at the end of each row; what follows is not theirs.
CBitmap DecodeRuns(const ByteSource& file, const Header& header)
{
    const std::uint64_t longest = std::uint64_t{2} * header.pixels.cx * header.pixels.cy + 4 * header.pixels.cy + 2;
    return DecodeRuns(file.Read(header.dataOffset, longest), ReadPalette(file, header), header);
}

}

std::optional<CSize> ReadBitmapSize(ByteView file)
{
    const auto header = ReadHeader(file);
    return header ? std::optional(header->pixels) : std::nullopt;
}

CBitmap DecodeBitmap(const ByteSource& file)
{
    const Bytes head = file.Read(0, kFileHeaderSize + kLongestHeader);
    const auto header = ReadHeader(head);
    if (!header || header->dataOffset >= file.Size() ||
        std::uint64_t{1} * header->pixels.cx * header->pixels.cy > kMostPixels)
        return {};

    const auto is = [&](Compression compression, std::initializer_list<unsigned> depths) {
        return header->compression == compression && std::ranges::count(depths, header->bits) != 0;
    };
    if (is(Compression::None, {1, 4, 8, 16, 24, 32}) || is(Compression::BitFields, {16, 32}) ||
        is(Compression::AlphaBitFields, {16, 32}))
        return DecodeRows(file, head, *header);
    if (is(Compression::Rle8, {8}) || is(Compression::Rle4, {4}))
        return DecodeRuns(file, *header);
    return {};
}
