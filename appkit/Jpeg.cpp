#include "appkit/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <utility>

namespace {

// A file of endless tiny scans would otherwise keep the decoder busy for hours.
constexpr int kMostScans = 200;

class Decoder {
public:
    explicit Decoder(ByteView file) : m_file(file)
    {
        info.err = jpeg_std_error(&m_errors);
        info.client_data = &m_failure;
        m_errors.error_exit = Fail;
        m_errors.output_message = [](j_common_ptr) {};
        jpeg_create_decompress(&info);
        info.progress = &m_progress;
        m_progress.progress_monitor = [](j_common_ptr common) {
            if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMostScans)
                Fail(common);
        };
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }

    // libjpeg leaves by a long jump when it fails, so the steps must own nothing.
    bool Try(auto steps)
    {
        if (setjmp(m_failure) != 0)
            return false;
        steps();
        return true;
    }

    bool ReadHeader()
    {
        return Try([this] {
            jpeg_mem_src(&info, m_file.data(), m_file.size());
            jpeg_read_header(&info, TRUE);
        });
    }

    jpeg_decompress_struct info{};

private:
    [[noreturn]] static void Fail(j_common_ptr common)
    {
        std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1);
    }

    ByteView m_file;
    jpeg_error_mgr m_errors{};
    jpeg_progress_mgr m_progress{};
    std::jmp_buf m_failure{};
};

unsigned Reduction(const jpeg_decompress_struct& info, CSize atLeast)
{
    unsigned by = 8;
    while (by > 1 &&
           (std::cmp_less(info.image_width / by, atLeast.cx) || std::cmp_less(info.image_height / by, atLeast.cy)))
        by /= 2;
    return by;
}

// Files with an Adobe marker store the absence of each ink.
Pixel FromInks(Pixel inks, bool inverted)
{
    const auto light = [&](int shift) { return (inverted ? inks : ~inks) >> shift & 0xFF; };
    return ToPixel(RGB(light(0) * light(24) / 255, light(8) * light(24) / 255, light(16) * light(24) / 255));
}

}

std::optional<CSize> ReadJpegSize(ByteView file)
{
    Decoder decoder(file);
    if (!decoder.ReadHeader())
        return std::nullopt;
    return CSize{static_cast<int>(decoder.info.image_width), static_cast<int>(decoder.info.image_height)};
}

CBitmap DecodeJpeg(ByteView file, std::optional<CSize> atLeast)
{
    Decoder decoder(file);
    jpeg_decompress_struct& info = decoder.info;
    if (!decoder.ReadHeader())
        return {};
    const bool inks = info.num_components == 4;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRA;
    info.scale_denom = atLeast ? Reduction(info, *atLeast) : 1;
    if (!decoder.Try([&] { jpeg_start_decompress(&info); }))
        return {};

    const CBitmap picture({static_cast<int>(info.output_width), static_cast<int>(info.output_height)});
    const bool decoded = decoder.Try([&] {
        for (int y = 0; y < picture.Height(); ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(picture.Row(y).data());
            jpeg_read_scanlines(&info, &row, 1);
            for (Pixel& pixel : picture.Row(y).first(inks ? picture.Width() : 0))
                pixel = FromInks(pixel, info.saw_Adobe_marker);
        }
    });
    return decoded ? picture : CBitmap();
}
