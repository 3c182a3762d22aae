#pragma once

#include "base/ByteSource.h"
#include "platform/Types.h"

#include <memory>

// A pixel in memory is premultiplied 0xAARRGGBB. Whatever is drawn is opaque; 0 was never drawn.
using Pixel = std::uint32_t;

constexpr Pixel ToPixel(COLORREF colour)
{
    return 0xFF000000 | (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

constexpr COLORREF ToColour(Pixel pixel)
{
    return ToPixel(pixel) & 0xFFFFFF;
}

// Pixels, top row first. Copies share them.
class CBitmap {
public:
    CBitmap() = default;
    explicit CBitmap(CSize size);
    CBitmap(std::shared_ptr<Pixel[]> pixels, CSize size, int pixelsPerRow);

    explicit operator bool() const { return m_pixels != nullptr; }
    CSize Size() const { return m_size; }
    int Width() const { return m_size.cx; }
    int Height() const { return m_size.cy; }
    CRect Bounds() const { return Box({}, m_size); }
    int PixelsPerRow() const { return m_pixelsPerRow; }

    std::span<Pixel> Row(int y) const
    {
        return {m_pixels.get() + static_cast<std::ptrdiff_t>(y) * m_pixelsPerRow, static_cast<std::size_t>(m_size.cx)};
    }

private:
    std::shared_ptr<Pixel[]> m_pixels;
    CSize m_size;
    int m_pixelsPerRow = 0;
};

// BMP files of 1, 4, 8, 16, 24 and 32 bits, also run-length encoded, with any of the headers. A damaged one gives
// an empty bitmap. The file is read a row at a time.
CBitmap DecodeBitmap(const ByteSource& file);

inline CBitmap DecodeBitmap(ByteView file)
{
    return DecodeBitmap(MemorySource(file));
}
CBitmap SHLoadDIBitmap(CStringView path);

// The size that the first 64 bytes of a BMP file claim.
std::optional<CSize> ReadBitmapSize(ByteView file);
