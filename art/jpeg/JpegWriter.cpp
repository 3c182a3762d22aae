#include "art/jpeg/JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace art {
namespace {

// A little-endian block with one directory of one entry.
Bytes ExifBlock(int orientation)
{
    Bytes block{'E', 'x', 'i', 'f', 0, 0, 'I', 'I'};
    for (const int word : {42, 8, 0, 1, 0x0112, 3, 1, 0, orientation, 0, 0, 0})
        Append(block, static_cast<std::uint16_t>(word));
    return block;
}

}

Bytes EncodeJpeg(Size size, ByteView samples, std::optional<int> orientation, JpegCoding coding)
{
    const std::size_t stride = samples.size() / size.cy;
    jpeg_error_mgr errors{};
    jpeg_compress_struct info{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);

    info.image_width = size.cx;
    info.image_height = size.cy;
    info.input_components = static_cast<int>(stride / size.cx);
    info.in_color_space = info.input_components == 1 ? JCS_GRAYSCALE : info.input_components == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    if (info.input_components == 3) {
        info.comp_info[0].h_samp_factor = coding.colourEvery.cx;
        info.comp_info[0].v_samp_factor = coding.colourEvery.cy;
    }
    info.restart_in_rows = coding.restartRows;
    info.optimize_coding = coding.optimised ? TRUE : FALSE;
    if (coding.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    if (orientation) {
        const Bytes block = ExifBlock(*orientation);
        jpeg_write_marker(&info, JPEG_APP0 + 1, block.data(), block.size());
    }
    for (int y = 0; y < size.cy; ++y) {
        auto* row = const_cast<JSAMPROW>(&samples[y * stride]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    Bytes file(buffer, buffer + length);
    std::free(buffer);
    return file;
}

}
