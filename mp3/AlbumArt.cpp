#include "mp3/AlbumArt.h"

#include "appkit/Jpeg.h"
#include "appkit/PictureMemory.h"
#include "platform/DC.h"
#include "platform/File.h"
#include "platform/Process.h"

#include <png.h>

namespace mp3 {
namespace {

constexpr COLORREF kPanel = RGB(0x15, 0x23, 0x3F);

Pixel OverPanel(Pixel pixel)
{
    const Pixel alpha = pixel >> 24;
    Pixel blended = ToPixel(0);
    for (const int shift : {0, 8, 16})
        blended |= ((pixel >> shift & 0xFF) * alpha + (ToPixel(kPanel) >> shift & 0xFF) * (255 - alpha)) / 255 << shift;
    return blended;
}

CBitmap DecodePngArt(ByteView file, std::size_t freeMemory)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return {};
    const CSize size{static_cast<int>(image.width), static_cast<int>(image.height)};
    if (!FitsInMemory(size, freeMemory))
        return {};

    const CBitmap picture(size);
    image.format = PNG_FORMAT_BGRA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&image, nullptr, picture.Row(0).data(), 0, nullptr))
        return {};
    for (int y = 0; y < picture.Height(); ++y)
        std::ranges::transform(picture.Row(y), picture.Row(y).begin(), OverPanel);
    return picture;
}

CBitmap DecodeJpegArt(ByteView file, std::size_t freeMemory)
{
    const auto size = ReadJpegSize(file);
    return size && FitsInMemory(*size, freeMemory) ? DecodeJpeg(file, kArtSize) : CBitmap();
}

}

CBitmap DecodeArt(ArtKind kind, ByteView file, std::size_t freeMemory)
{
    const CBitmap picture = kind == ArtKind::Jpeg  ? DecodeJpegArt(file, freeMemory)
                            : kind == ArtKind::Png ? DecodePngArt(file, freeMemory)
                                                   : CBitmap();
    if (!picture)
        return {};
    CDC scaled{CBitmap(kArtSize)};
    scaled.StretchBlt(Box({}, kArtSize), picture, picture.Bounds());
    return scaled.Bitmap();
}

CBitmap LoadArt(const AttachedPicture& picture)
{
    const CStringView path = picture.kind == ArtKind::Png ? u"\\windows\\mp_temp.png" : u"\\windows\\mp_temp.jpg";
    if (picture.kind == ArtKind::None || !CFile(path, CFile::Mode::CreateAlways).Write(picture.data))
        return {};
    return DecodeArt(picture.kind, picture.data, GetAvailableMemory());
}

}
