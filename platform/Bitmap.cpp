#include "platform/Bitmap.h"

#include "platform/File.h"

CBitmap::CBitmap(CSize size)
{
    if (size.cx > 0 && size.cy > 0)
        *this = CBitmap(std::make_shared<Pixel[]>(static_cast<std::size_t>(size.cx) * size.cy), size, size.cx);
}

CBitmap::CBitmap(std::shared_ptr<Pixel[]> pixels, CSize size, int pixelsPerRow)
    : m_pixels(std::move(pixels)), m_size(size), m_pixelsPerRow(pixelsPerRow)
{
}

CBitmap SHLoadDIBitmap(CStringView path)
{
    return DecodeBitmap(CFileSource(path));
}
