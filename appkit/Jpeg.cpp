#include "appkit/Jpeg.h"

#include "appkit/JpegRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace {

// A file of endless tiny scans would otherwise keep the decoder busy for hours.
constexpr int kMostScans = 200;

// libjpeg searches byte by byte for a marker, so garbage after one would be read to the end of the file, were it
// 4 GB. What it reads is bounded instead: before the picture is known, by far more than the tables of a real file
// take (their other segments are skipped, not read); after, by that again and what its coded samples can take, with
// stuffed bytes and refining scans. What lies beyond ends the file, as a file cut short does.
constexpr std::uint64_t kMostHeaderBytes = 16 << 20;
constexpr std::uint64_t kMostBytesPerSample = 8;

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

    // The offset of the next byte that libjpeg has not read, and the one at which its reading is stopped.
    std::uint64_t Position() const { return m_offset - m_manager.bytes_in_buffer; }
    std::uint64_t End() const { return m_offset + (m_budget - m_read); }

    void AllowFor(const jpeg_decompress_struct& info)
    {
        std::uint64_t samples = 0;
        for (const jpeg_component_info& component : std::span(info.comp_info, info.num_components))
            samples += std::uint64_t{component.width_in_blocks} * component.height_in_blocks * DCTSIZE2;
        m_budget = m_read + kMostHeaderBytes + samples * kMostBytesPerSample;
    }

private:
    static Reader& Of(j_decompress_ptr info) { return *reinterpret_cast<Reader*>(info->src); }

    // A file cut short ends as if it had its end marker, and libjpeg shows what it has.
    static boolean Fill(j_decompress_ptr info)
    {
        constexpr std::array<JOCTET, 2> kEndOfImage{0xFF, JPEG_EOI};
        Reader& reader = Of(info);
        const auto allowed = std::min<std::uint64_t>(reader.m_buffer.size(), reader.m_budget - reader.m_read);
        std::size_t count = reader.m_file.ReadAt(reader.m_offset, std::span(reader.m_buffer).first(allowed));
        reader.m_offset += count;
        reader.m_read += count;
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
    std::uint64_t m_read = 0;
    std::uint64_t m_budget = kMostHeaderBytes;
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
            m_reader.AllowFor(info);
        });
    }

    jpeg_decompress_struct info{};
    const Reader& Source() const { return m_reader; }

    [[noreturn]] static void Fail(j_common_ptr common)
    {
        std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1);
    }

private:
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

// The decoder set to give the picture reduced by that much, or by what leaves it the size that its caller needs, in
// the screen's own pixels.
bool Start(Decoder& decoder, std::variant<std::optional<CSize>, unsigned> reduction)
{
    jpeg_decompress_struct& info = decoder.info;
    if (!decoder.ReadHeader())
        return false;
    info.out_color_space = info.num_components == 4 ? JCS_CMYK : JCS_EXT_BGRA;
    const auto* atLeast = std::get_if<std::optional<CSize>>(&reduction);
    info.scale_denom = !atLeast ? std::get<unsigned>(reduction) : *atLeast ? Reduction(info, **atLeast) : 1;
    return decoder.Try([&] { jpeg_start_decompress(&info); });
}

// Where each band ends, on a boundary of the coded rows, so that no band's decoder makes pixels that it throws
// away. A band's job also walks the coded data before it, to find where its rows begin, which takes nearly half as
// long a row as decoding it does, so the bands shrink: each ends where its job finishes with the others, were half
// of a job's time spent on its own rows, making their pixels and handing them on to be reduced.
std::vector<int> BandEnds(const jpeg_decompress_struct& info)
{
    constexpr int kBands = 2;
    constexpr double kShareOfPixels = 0.5;
    const int step = info.max_v_samp_factor * info.min_DCT_scaled_size;
    const int height = static_cast<int>(info.output_height);
    double sum = 0;
    for (int band = 0; band < kBands; ++band)
        sum += std::pow(kShareOfPixels, band);
    std::vector<int> ends;
    double end = 0;
    for (int band = 0; band + 1 < kBands; ++band) {
        end += std::pow(kShareOfPixels, band) / sum;
        const int rows = static_cast<int>(end * height) / step * step;
        if (rows > (ends.empty() ? 0 : ends.back()) && rows < height)
            ends.push_back(rows);
    }
    ends.push_back(height);
    return ends;
}

// Files with an Adobe marker store the absence of each ink.
Pixel FromInks(Pixel inks, bool inverted)
{
    const auto light = [&](int shift) { return (inverted ? inks : ~inks) >> shift & 0xFF; };
    return ToPixel(RGB(light(0) * light(24) / 255, light(8) * light(24) / 255, light(16) * light(24) / 255));
}

// Its rows from the first to the end, skipping what lies before them; the decoder's first row is the picture's row
// at the top given.
bool DecodeRows(Decoder& decoder, const CBitmap& picture, int first, int end, int top = 0)
{
    jpeg_decompress_struct& info = decoder.info;
    const bool inks = info.num_components == 4;
    const auto skipped = static_cast<JDIMENSION>(first - top);
    if (info.output_width != static_cast<JDIMENSION>(picture.Width()) ||
        info.output_height < static_cast<JDIMENSION>(end - top))
        return false;
    return decoder.Try([&] {
        if (skipped > 0 && jpeg_skip_scanlines(&info, skipped) != skipped)
            Decoder::Fail(reinterpret_cast<j_common_ptr>(&info));
        for (int y = first; y < end; ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(picture.Row(y).data());
            jpeg_read_scanlines(&info, &row, 1);
            for (Pixel& pixel : picture.Row(y).first(inks ? picture.Width() : 0))
                pixel = FromInks(pixel, info.saw_Adobe_marker);
        }
    });
}

// A band below the first, from a coded row on where the file can be cut there, or else read from its start. The cut
// comes a coded row above the band, for the decoder to smooth the band's first rows with the rows above them.
//
// Where the coded data is damaged or ends early, the band is read again from the start: the file's own decoder
// stops decoding once it needs more than the data holds, but the cut's data, moved by a few bits, ends in a byte
// filled with 0s, which a decoder that runs short takes for data.
bool DecodeBand(const ByteSource& file, const JpegRows* rows, unsigned reduction, const CBitmap& picture, int top,
                int end, int step)
{
    const int from = top / step - 1;
    if (const std::unique_ptr<ByteSource> rest = rows ? rows->From(file, from) : nullptr) {
        Decoder decoder(*rest);
        if (Start(decoder, reduction)) {
            const long warned = decoder.info.err->num_warnings;
            if (DecodeRows(decoder, picture, top, end, from * step) && decoder.info.err->num_warnings == warned)
                return true;
        }
    }
    Decoder decoder(file);
    return Start(decoder, reduction) && DecodeRows(decoder, picture, top, end);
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

CBitmap DecodeJpeg(const ByteSource& file, std::optional<CSize> atLeast, const SideBySide* run,
                   const JpegBandDone& done)
{
    Decoder first(file);
    if (!Start(first, atLeast))
        return {};
    jpeg_decompress_struct& info = first.info;
    const CBitmap picture({static_cast<int>(info.output_width), static_cast<int>(info.output_height)});
    const std::vector<int> ends =
        run && !jpeg_has_multiple_scans(&info) ? BandEnds(info) : std::vector{picture.Height()};
    std::vector<char> decoded(ends.size(), false);
    const std::optional<JpegRows> rows =
        ends.size() > 1 ? JpegRows::Of(file, info, first.Source().Position(), first.Source().End()) : std::nullopt;
    const int step = info.max_v_samp_factor * info.min_DCT_scaled_size;
    const unsigned reduction = info.scale_denom;
    // The last band's decoder reads the most, so its job comes first, for the calling thread, which runs already;
    // a thread that is started for a job may take a few milliseconds to run.
    std::vector<std::function<void()>> jobs;
    for (std::size_t band = ends.size(); band-- > 0;) {
        const int top = band == 0 ? 0 : ends[band - 1];
        jobs.emplace_back([&, band, top] {
            if (band == 0)
                decoded[band] = DecodeRows(first, picture, top, ends[band]);
            else
                decoded[band] = DecodeBand(file, rows ? &*rows : nullptr, reduction, picture, top, ends[band], step);
            if (decoded[band] && done)
                done(picture, top, ends[band]);
        });
    }
    run ? (*run)(jobs) : InTurn(jobs);
    return std::ranges::all_of(decoded, [](char done) { return done != 0; }) ? picture : CBitmap();
}
