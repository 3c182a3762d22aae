#include "appkit/Jpeg.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <span>
#include <utility>

namespace {

// A file of endless tiny scans would otherwise keep the decoder busy for hours.
constexpr int kMostScans = 200;

// Hands libjpeg the file a piece at a time.
class Reader {
public:
    explicit Reader(const ByteSource& file) : m_file(file)
    {
        m_manager.init_source = [](j_decompress_ptr) {};
        m_manager.fill_input_buffer = Fill;
        m_manager.skip_input_data = Skip;
        m_manager.resync_to_restart = jpeg_resync_to_restart;
        m_manager.term_source = [](j_decompress_ptr) {};
    }

    jpeg_source_mgr* Manager() { return &m_manager; }

private:
    static Reader& Of(j_decompress_ptr info) { return *reinterpret_cast<Reader*>(info->src); }

    // A file cut short ends as if it had its end marker, and libjpeg shows what it has.
    static boolean Fill(j_decompress_ptr info)
    {
        constexpr std::array<JOCTET, 2> kEndOfImage{0xFF, JPEG_EOI};
        Reader& reader = Of(info);
        std::size_t count = reader.m_file.ReadAt(reader.m_offset, reader.m_buffer);
        reader.m_offset += count;
        if (count == 0) {
            std::ranges::copy(kEndOfImage, reader.m_buffer.begin());
            count = kEndOfImage.size();
        }
        reader.m_manager.next_input_byte = reader.m_buffer.data();
        reader.m_manager.bytes_in_buffer = count;
        return TRUE;
    }

    static void Skip(j_decompress_ptr info, long count)
    {
        Reader& reader = Of(info);
        if (count <= 0)
            return;
        const auto skipped = static_cast<std::size_t>(count);
        if (skipped <= reader.m_manager.bytes_in_buffer) {
            reader.m_manager.next_input_byte += skipped;
            reader.m_manager.bytes_in_buffer -= skipped;
            return;
        }
        reader.m_offset += skipped - reader.m_manager.bytes_in_buffer;
        reader.m_manager.bytes_in_buffer = 0;
    }

    jpeg_source_mgr m_manager{}; // first, so that libjpeg's pointer to it is one to the reader
    const ByteSource& m_file;
    std::uint64_t m_offset = 0;
    std::array<JOCTET, 64 << 10> m_buffer{};
};

class Decoder {
public:
    explicit Decoder(const ByteSource& file) : m_reader(file)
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
            info.src = m_reader.Manager();
            jpeg_read_header(&info, TRUE);
        });
    }

    jpeg_decompress_struct info{};

private:
    [[noreturn]] static void Fail(j_common_ptr common)
    {
        std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1);
    }

    Reader m_reader;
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

std::optional<CSize> ReadJpegSize(const ByteSource& file)
{
    Decoder decoder(file);
    if (!decoder.ReadHeader())
        return std::nullopt;
    return CSize{static_cast<int>(decoder.info.image_width), static_cast<int>(decoder.info.image_height)};
}

std::uint64_t ReadJpegWorkingMemory(const ByteSource& file)
{
    Decoder decoder(file);
    if (!decoder.ReadHeader() || !decoder.info.progressive_mode)
        return 0;
    std::uint64_t bytes = 0;
    for (const jpeg_component_info& component : std::span(decoder.info.comp_info, decoder.info.num_components))
        bytes += std::uint64_t{component.width_in_blocks} * component.height_in_blocks * DCTSIZE2 * sizeof(JCOEF);
    return bytes;
}

CBitmap DecodeJpeg(const ByteSource& file, std::optional<CSize> atLeast)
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
