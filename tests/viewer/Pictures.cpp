#include "tests/viewer/Pictures.h"

namespace tests {

Bytes Jpeg(Size size, const Painter& paint, std::optional<int> orientation)
{
    Bytes samples(std::size_t{3} * size.cx * size.cy);
    for (int i = 0; i < size.cx * size.cy; ++i) {
        const COLORREF colour = paint({i % size.cx, i / size.cx});
        std::memcpy(&samples[std::size_t{3} * i], &colour, 3);
    }
    return art::EncodeJpeg(size, samples, orientation);
}

Bytes Bmp(Size size, const Painter& paint)
{
    Bytes file{'B', 'M'};
    for (const int word : {0, 0, 54, 40, size.cx, size.cy, 1 | 32 << 16, 0, 0, 0, 0, 0, 0})
        Append(file, word);
    for (int y = size.cy - 1; y >= 0; --y)
        for (int x = 0; x < size.cx; ++x)
            Append(file, ToPixel(paint({x, y})));
    return file;
}

Painter Quarters(Size size)
{
    return [=](Point at) {
        constexpr COLORREF kColours[] = {kRed, kGreen, kBlue, 0xFFFFFF};
        return kColours[at.y * 2 / size.cy * 2 + at.x * 2 / size.cx];
    };
}

Painter Plain(COLORREF colour)
{
    return [=](Point) { return colour; };
}

char LetterOf(COLORREF colour)
{
    int bright = 0;
    for (const int channel : {0, 1, 2}) {
        const COLORREF value = colour >> 8 * channel & 0xFF;
        if (value > 12 && value < 243)
            return '?';
        bright |= (value > 128) << channel;
    }
    return "KRG?B??W"[bright];
}

std::string Corners(const Rect& rect, const Painter& pixelAt)
{
    std::string letters;
    for (const int y : {rect.top, rect.bottom - 1})
        for (const int x : {rect.left, rect.right - 1})
            letters += LetterOf(pixelAt({x, y}));
    return letters;
}

Bytes Claiming(Size size, Bytes file)
{
    if (AsText(file).starts_with("BM")) {
        std::memcpy(&file[18], &size, sizeof size);
        return file;
    }
    std::size_t at = AsText(file).find("\xFF\xC0") + 5;
    for (const int byte : {size.cy >> 8, size.cy, size.cx >> 8, size.cx})
        file[at++] = static_cast<BYTE>(byte);
    return file;
}

}
