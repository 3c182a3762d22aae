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

// libpng's own reading, which also gathers the passes of an interlaced picture of 16 bits a channel right.
class PngReader {
public:
    explicit PngReader(ByteView file) : m_file(file)
    {
        m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
        m_info = m_png ? png_create_info_struct(m_png) : nullptr;
        if (m_info)
            png_set_read_fn(m_png, this, Read);
    }
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    // libpng leaves by a long jump when it fails, so the steps must own nothing.
    bool Try(auto steps)
    {
        if (!m_info || setjmp(png_jmpbuf(m_png)) != 0)
            return false;
        steps(m_png, m_info);
        return true;
    }

private:
    static void Read(png_structp png, png_bytep buffer, png_size_t size)
    {
        auto& reader = *static_cast<PngReader*>(png_get_io_ptr(png));
        if (size > reader.m_file.size() - reader.m_offset)
            png_error(png, "cut short");
        std::copy_n(reader.m_file.begin() + static_cast<std::ptrdiff_t>(reader.m_offset), size, buffer);
        reader.m_offset += size;
    }

    ByteView m_file;
    std::size_t m_offset = 0;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// Eight bits of blue, green, red and alpha, as the screen's gamma wants them.
void AskForBgra(png_structp png, png_infop info)
{
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    png_set_scale_16(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

CBitmap DecodePngArt(ByteView file, std::size_t freeMemory)
{
    PngReader reader(file);
    CSize size;
    if (!reader.Try([&](png_structp png, png_infop info) {
            png_read_info(png, info);
            size = {static_cast<int>(png_get_image_width(png, info)),
                    static_cast<int>(png_get_image_height(png, info))};
        }) ||
        !FitsInMemory(size, freeMemory))
        return {};

    const CBitmap picture(size);
    std::vector<png_bytep> rows(picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        rows[y] = reinterpret_cast<png_bytep>(picture.Row(y).data());
    if (!reader.Try([&](png_structp png, png_infop info) {
            AskForBgra(png, info);
            if (png_get_rowbytes(png, info) != std::size_t{4} * picture.Width())
                png_error(png, "unexpected layout");
            png_read_image(png, rows.data());
        }))
        return {};
    for (int y = 0; y < picture.Height(); ++y)
        std::ranges::transform(picture.Row(y), picture.Row(y).begin(), OverPanel);
    return picture;
}

CBitmap DecodeJpegArt(ByteView file, std::size_t freeMemory)
{
    const auto size = ReadJpegSize(file);
    const std::uint64_t working = ReadJpegWorkingMemory(MemorySource(file));
    return size && working < freeMemory && FitsInMemory(*size, freeMemory - working) ? DecodeJpeg(file, kArtSize)
                                                                                     : CBitmap();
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
