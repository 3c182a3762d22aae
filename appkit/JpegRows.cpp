#include "appkit/JpegRows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <jpeglib.h>
#include <span>
#include <tuple>
#include <utility>

namespace {

constexpr int kLookBits = 9;  // a code up to this long is found with one look
constexpr int kWalkBits = 13; // a look at this many bits walks all the AC codes that lie in them
constexpr int kLongestCode = 16;
constexpr int kMostDifference = 11; // the size of the largest DC difference of 8-bit samples
constexpr int kCoefficients = DCTSIZE2;
constexpr std::size_t kPiece = 64 << 10;     // of the file, read at once
constexpr std::size_t kMadePiece = 16 << 10; // of the coded data moved, made at once

// What one look at kWalkBits walks: the bits that its codes and their values take, how far they move along the
// block, and whether the last of them ends it. Packed, so that the table stays in the nearest cache.
constexpr int kUsedBits = 5;
constexpr int kReachBits = 7;
constexpr std::uint16_t Walked(int used, int reach, bool ends)
{
    return static_cast<std::uint16_t>(used | reach << kUsedBits | (ends ? 1 : 0) << (kUsedBits + kReachBits));
}
constexpr int UsedOf(std::uint16_t walked)
{
    return walked & ((1 << kUsedBits) - 1);
}
constexpr int ReachOf(std::uint16_t walked)
{
    return walked >> kUsedBits & ((1 << kReachBits) - 1);
}
constexpr bool EndsOf(std::uint16_t walked)
{
    return walked >> (kUsedBits + kReachBits) != 0;
}

constexpr int kStartOfImage = 0xD8;
constexpr int kStartOfScan = 0xDA;
constexpr int kSixteenZeros = 0xF0;

// How far an AC symbol moves along its block: past its run of zeros and its own coefficient. One without a
// coefficient ends the block unless it stands for sixteen zeros, as the decoder takes it.
int Advance(int symbol)
{
    if ((symbol & 15) != 0)
        return (symbol >> 4) + 1;
    return symbol == kSixteenZeros ? 16 : 0;
}

bool EndsBlock(int symbol)
{
    return Advance(symbol) == 0;
}

// DC values add up as the decoder adds them, wrapping round rather than overflowing where damaged data has them
// grow without end.
int Plus(int value, int difference)
{
    return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(difference));
}

// A difference as its bits store it: negative ones as their complement.
int Extend(std::uint32_t bits, int size)
{
    const auto value = static_cast<int>(bits);
    return size == 0 || value >= 1 << (size - 1) ? value : value - (1 << size) + 1;
}

// Whether a byte of it is 0xFF, which in coded data is stuffed or begins a marker.
bool HoldsFF(std::uint64_t word)
{
    const std::uint64_t inverted = ~word;
    return ((inverted - 0x0101010101010101ULL) & ~inverted & 0x8080808080808080ULL) != 0;
}

// The coded data as the decoder sees it: stuffed bytes taken out, and nothing after the first marker or the end.
class CodedBits {
public:
    CodedBits(const ByteSource& file, std::uint64_t start, std::uint64_t end)
        : m_file(file), m_offset(start), m_end(end), m_buffer(kPiece)
    {
    }

    // At least 57 bits, unless the data ends first; what is looked at beyond its end is 0. Eight bytes without a
    // 0xFF among them, as nearly all are, are taken at once; the rest a byte at a time.
    void Fill()
    {
        if (m_count > 56)
            return;
        if (m_size - m_at >= sizeof(std::uint64_t)) [[likely]] {
            std::uint64_t word = 0;
            std::memcpy(&word, &m_buffer[m_at], sizeof word);
            word = ToBigEndian(word);
            if (!HoldsFF(word)) [[likely]] {
                const int bytes = (64 - m_count) / 8;
                m_bits |= (word & ~std::uint64_t{0} << (64 - 8 * bytes)) >> m_count;
                m_at += static_cast<std::size_t>(bytes);
                m_count += 8 * bytes;
                return;
            }
        }
        FillSlowly();
    }

    std::uint32_t Peek(int count) const { return static_cast<std::uint32_t>(m_bits >> 1 >> (63 - count)); }
    void Drop(int count)
    {
        m_bits <<= count;
        m_count -= count;
    }
    int Count() const { return m_count; }
    bool Overrun() const { return m_count < 0; } // more was read than the data holds

private:
    static std::uint64_t ToBigEndian(std::uint64_t word)
    {
        return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
    }

    [[gnu::noinline]] void FillSlowly()
    {
        while (m_count <= 56 && !m_ended)
            if (m_size - m_at >= sizeof(std::uint64_t) || !Load())
                TakeByte();
    }

    // Keeps at least 8 bytes ahead while the file has them.
    bool Load()
    {
        std::copy(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_at),
                  m_buffer.begin() + static_cast<std::ptrdiff_t>(m_size), m_buffer.begin());
        m_size -= m_at;
        m_at = 0;
        const std::uint64_t allowed = std::min<std::uint64_t>(m_buffer.size() - m_size, m_end - m_offset);
        const std::size_t count = m_file.ReadAt(m_offset, std::span(m_buffer).subspan(m_size, allowed));
        m_offset += count;
        m_size += count;
        return m_size - m_at >= sizeof(std::uint64_t);
    }

    int NextByte()
    {
        if (m_at == m_size && !Load() && m_at == m_size)
            return -1;
        return m_buffer[m_at++];
    }

    // As the decoder reads it: 0xFF with any 0xFF after it, then 0, is a byte of data; with anything else, a marker.
    void TakeByte()
    {
        int byte = NextByte();
        if (byte == 0xFF) {
            int after = 0;
            do
                after = NextByte();
            while (after == 0xFF);
            if (after != 0)
                byte = -1;
        }
        if (byte < 0) {
            // Nothing after it is read.
            m_ended = true;
            m_size = m_at;
            m_end = m_offset;
            return;
        }
        m_bits |= std::uint64_t(byte) << (56 - m_count);
        m_count += 8;
    }

    const ByteSource& m_file;
    std::uint64_t m_offset;
    std::uint64_t m_end;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_at = 0;
    std::size_t m_size = 0;
    std::uint64_t m_bits = 0; // the next bits first
    int m_count = 0;
    bool m_ended = false;
};

// Bits put into coded data, each 0xFF made stuffed. Four bytes without a 0xFF among them, as nearly all are, are
// stored at once.
class StuffedBits {
public:
    // Up to 32 of them.
    void Put(std::uint32_t bits, int count)
    {
        m_bits = m_bits << count | (bits & ((std::uint64_t{1} << count) - 1));
        m_count += count;
        if (m_count >= 32) {
            const auto word = static_cast<std::uint32_t>(m_bits >> (m_count - 32));
            if (!HoldsFF(std::uint64_t{word} << 32 | 0x01010101U)) {
                Room(sizeof word);
                const std::uint32_t stored =
                    std::endian::native == std::endian::little ? __builtin_bswap32(word) : word;
                std::memcpy(&m_bytes[m_size], &stored, sizeof stored);
                m_size += sizeof word;
                m_count -= 32;
            }
        }
        while (m_count >= 8) {
            m_count -= 8;
            const auto byte = static_cast<std::uint8_t>(m_bits >> m_count);
            Room(2);
            m_bytes[m_size++] = byte;
            if (byte == 0xFF)
                m_bytes[m_size++] = 0;
        }
    }

    // The last bits made a whole byte with 0s, as the decoder reads past the data's end, and the end of the image.
    void Finish()
    {
        if (m_count > 0)
            Put(0, 8 - m_count);
        Room(2);
        m_bytes[m_size++] = 0xFF;
        m_bytes[m_size++] = JPEG_EOI;
    }

    std::span<const std::uint8_t> Bytes() const { return std::span(m_bytes).first(m_size); }
    void Clear() { m_size = 0; }

private:
    void Room(std::size_t count)
    {
        if (m_size + count > m_bytes.size())
            m_bytes.resize(std::max<std::size_t>(2 * m_bytes.size(), kMadePiece + 64));
    }

    std::uint64_t m_bits = 0;
    int m_count = 0;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_size = 0;
};

}

struct JpegRows::Table {
    std::array<std::uint16_t, 1 << kLookBits> look{}; // length << 8 | symbol; 0 for a longer code
    std::array<int, kLongestCode + 1> largest{};      // the largest code of each length, -1 if none
    std::array<int, kLongestCode + 1> firstValue{};   // where its codes' symbols begin in values, less the first code
    std::array<std::uint8_t, 256> values{};
    std::vector<std::uint16_t> walk; // AC tables only: 1 << kWalkBits of them
    std::array<std::uint16_t, kMostDifference + 1> codes{};
    std::array<std::uint8_t, kMostDifference + 1> lengths{}; // 0 where a size has no code; DC tables only

    // nullptr for a table whose codes do not fit their lengths.
    static std::unique_ptr<Table> From(const JHUFF_TBL& huffman, bool ac);

    // The symbol whose code begins the bits, and the code's length, if it is no longer than that; length 0 if
    // none is.
    std::pair<int, int> Find(std::uint32_t next, int within = kLongestCode) const
    {
        for (int length = 1; length <= within; ++length)
            if (const auto code = static_cast<int>(next >> (kLongestCode - length)); code <= largest[length])
                return {values[static_cast<std::size_t>(code + firstValue[length]) & 0xFF], length};
        return {0, 0};
    }

    // The next symbol, dropped from the bits; -1 if no code matches them.
    int Decode(CodedBits& bits) const
    {
        const std::uint32_t next = bits.Peek(kLongestCode);
        if (const std::uint16_t found = look[next >> (kLongestCode - kLookBits)]; found != 0) {
            bits.Drop(found >> 8);
            return found & 0xFF;
        }
        const auto [symbol, length] = Find(next);
        bits.Drop(length);
        return length == 0 ? -1 : symbol;
    }

private:
    void BuildWalk();
};

std::unique_ptr<JpegRows::Table> JpegRows::Table::From(const JHUFF_TBL& huffman, bool ac)
{
    auto table = std::make_unique<Table>();
    int code = 0;
    int value = 0;
    for (int length = 1; length <= kLongestCode; ++length) {
        const int count = huffman.bits[length];
        table->firstValue[length] = value - code;
        for (int index = 0; index < count; ++index, ++code, ++value) {
            if (value > 255 || code >= 1 << length)
                return nullptr;
            const std::uint8_t symbol = huffman.huffval[value];
            table->values[static_cast<std::size_t>(value)] = symbol;
            if (length <= kLookBits) {
                const int spread = kLookBits - length;
                for (int low = 0; low < 1 << spread; ++low)
                    table->look[static_cast<std::size_t>(code << spread | low)] =
                        static_cast<std::uint16_t>(length << 8 | symbol);
            }
            if (!ac && symbol <= kMostDifference) {
                table->codes[symbol] = static_cast<std::uint16_t>(code);
                table->lengths[symbol] = static_cast<std::uint8_t>(length);
            }
        }
        table->largest[length] = count > 0 ? code - 1 : -1;
        code <<= 1;
    }
    if (ac)
        table->BuildWalk();
    return table;
}

// Each look walks the codes that lie whole in it, and the value bits of the last even where they run beyond it,
// stopping after one that ends the block, and before one that would take it past its end.
void JpegRows::Table::BuildWalk()
{
    walk.resize(std::size_t{1} << kWalkBits);
    for (std::uint32_t look = 0; look < walk.size(); ++look) {
        int used = 0;
        int reach = 0;
        bool ends = false;
        while (used < kWalkBits) {
            const std::uint32_t next = (look << used & ((1U << kWalkBits) - 1)) << (kLongestCode - kWalkBits);
            const auto [symbol, length] = Find(next, kWalkBits - used);
            if (length == 0)
                break;
            if (EndsBlock(symbol)) {
                used += length;
                reach += 1;
                ends = true;
                break;
            }
            if (reach + Advance(symbol) > kCoefficients)
                break;
            used += length + (symbol & 15);
            reach += Advance(symbol);
        }
        walk[look] = used < 1 << kUsedBits ? Walked(used, reach, ends) : 0;
    }
}

namespace {

// Walks blocks of coded data, keeping each component's last DC value, as the decoder does.
class Walker {
public:
    using Table = JpegRows::Table;

    Walker(std::span<const JpegRows::Block> blocks, std::span<const std::unique_ptr<Table>> dc,
           std::span<const std::unique_ptr<Table>> ac)
        : m_blocks(blocks), m_dc(dc), m_ac(ac)
    {
    }

    bool SkipUnits(CodedBits& bits, std::uint64_t units, std::span<int> last) const
    {
        for (std::uint64_t unit = 0; unit < units; ++unit)
            for (const JpegRows::Block& block : m_blocks)
                if (!SkipBlock(bits, block, last[static_cast<std::size_t>(block.component)]))
                    return false;
        return !bits.Overrun();
    }

    // The first unit again, each component's first DC value made whole, as the first unit of a scan has it.
    bool CopyFirstUnit(CodedBits& bits, StuffedBits& out, std::span<int> last) const
    {
        std::array<bool, MAX_COMPS_IN_SCAN> started{};
        for (const JpegRows::Block& block : m_blocks) {
            const Table& dc = *m_dc[static_cast<std::size_t>(block.dc)];
            bits.Fill();
            const int size = dc.Decode(bits);
            if (size < 0 || size > kMostDifference)
                return false;
            const int difference = Extend(bits.Peek(size), size);
            bits.Drop(size);
            const auto component = static_cast<std::size_t>(block.component);
            const int value = std::exchange(started[component], true) ? difference : Plus(last[component], difference);
            last[component] = Plus(last[component], difference);
            if (!PutDifference(out, dc, value) || !CopyCoefficients(bits, out, block))
                return false;
        }
        return !bits.Overrun();
    }

private:
    bool SkipBlock(CodedBits& bits, const JpegRows::Block& block, int& last) const
    {
        if (bits.Count() < 32)
            bits.Fill();
        const int size = m_dc[static_cast<std::size_t>(block.dc)]->Decode(bits);
        if (size < 0 || size > kMostDifference)
            return false;
        last = Plus(last, Extend(bits.Peek(size), size));
        bits.Drop(size);
        const Table& ac = *m_ac[static_cast<std::size_t>(block.ac)];
        for (int at = 1;;) {
            if (bits.Count() < 32)
                bits.Fill();
            if (const std::uint16_t walked = ac.walk[bits.Peek(kWalkBits)];
                walked != 0 && at + ReachOf(walked) <= kCoefficients) {
                bits.Drop(UsedOf(walked));
                at += ReachOf(walked);
                if (EndsOf(walked) || at >= kCoefficients)
                    return true;
                continue;
            }
            const int symbol = ac.Decode(bits);
            if (symbol < 0)
                return false;
            if (EndsBlock(symbol))
                return true;
            bits.Drop(symbol & 15);
            at += Advance(symbol);
            if (at >= kCoefficients)
                return true;
        }
    }

    static bool PutDifference(StuffedBits& out, const Table& dc, int value)
    {
        const unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        const auto size = static_cast<int>(std::bit_width(magnitude));
        if (size > kMostDifference || dc.lengths[static_cast<std::size_t>(size)] == 0)
            return false;
        out.Put(dc.codes[static_cast<std::size_t>(size)], dc.lengths[static_cast<std::size_t>(size)]);
        out.Put(static_cast<std::uint32_t>(value < 0 ? value - 1 : value), size);
        return true;
    }

    // Each code with its value's bits as they stand, to the block's end.
    bool CopyCoefficients(CodedBits& bits, StuffedBits& out, const JpegRows::Block& block) const
    {
        const Table& ac = *m_ac[static_cast<std::size_t>(block.ac)];
        for (int at = 1; at < kCoefficients;) {
            bits.Fill();
            const std::uint32_t next = bits.Peek(32);
            const auto [symbol, length] = ac.Find(next >> (32 - kLongestCode));
            if (length == 0)
                return false;
            const int taken = length + (symbol & 15);
            out.Put(next >> (32 - taken), taken);
            bits.Drop(taken);
            if (EndsBlock(symbol))
                return true;
            at += Advance(symbol);
        }
        return true;
    }

    std::span<const JpegRows::Block> m_blocks;
    std::span<const std::unique_ptr<Table>> m_dc;
    std::span<const std::unique_ptr<Table>> m_ac;
};

}

namespace {

// The file from a coded row on: its own headers with the height of the rows that are left, then that row's first
// unit made again and the rest of the coded data as it stands, moved to follow it. It is made as it is read, in
// order; its headers are read where they lie.
class RowFile final : public ByteSource {
public:
    RowFile(const ByteSource& file, std::uint64_t headerEnd, std::uint64_t heightAt, int height, CodedBits bits,
            StuffedBits first, std::uint64_t most)
        : m_file(file), m_headerEnd(headerEnd), m_heightAt(heightAt), m_height(height), m_bits(std::move(bits)),
          m_out(std::move(first)), m_most(most)
    {
    }

    // Its size is known only once its end is made: this is the most it can be.
    std::uint64_t Size() const override { return m_most; }

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const override
    {
        if (offset < m_headerEnd)
            return ReadHeader(offset, buffer);
        if (offset != m_headerEnd + m_handed)
            return 0;
        std::size_t count = 0;
        while (count < buffer.size()) {
            const std::span<const std::uint8_t> made = m_out.Bytes();
            if (m_taken == made.size()) {
                if (m_finished)
                    break;
                m_out.Clear();
                m_taken = 0;
                Make();
                continue;
            }
            const std::size_t step = std::min(buffer.size() - count, made.size() - m_taken);
            std::copy_n(made.begin() + static_cast<std::ptrdiff_t>(m_taken), step, buffer.begin() + count);
            m_taken += step;
            count += step;
        }
        m_handed += count;
        return count;
    }

private:
    std::size_t ReadHeader(std::uint64_t offset, std::span<std::uint8_t> buffer) const
    {
        const std::size_t count =
            m_file.ReadAt(offset, buffer.first(std::min<std::uint64_t>(buffer.size(), m_headerEnd - offset)));
        for (const std::uint64_t at : {m_heightAt, m_heightAt + 1})
            if (at >= offset && at < offset + count)
                buffer[at - offset] = static_cast<std::uint8_t>(at == m_heightAt ? m_height >> 8 : m_height & 0xFF);
        return count;
    }

    void Make() const
    {
        while (m_out.Bytes().size() < kMadePiece) {
            if (m_bits.Count() < 32)
                m_bits.Fill();
            const int count = std::min(m_bits.Count(), 32);
            if (count <= 0) {
                m_out.Finish();
                m_finished = true;
                return;
            }
            m_out.Put(m_bits.Peek(32) >> (32 - count), count);
            m_bits.Drop(count);
        }
    }

    const ByteSource& m_file;
    std::uint64_t m_headerEnd;
    std::uint64_t m_heightAt;
    int m_height;
    // Made as it is read, which a reader of a source does not expect to change it.
    mutable CodedBits m_bits;
    mutable StuffedBits m_out;
    mutable std::size_t m_taken = 0;
    mutable std::uint64_t m_handed = 0;
    mutable bool m_finished = false;
    std::uint64_t m_most;
};

bool IsFrameHeader(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Where the frame header keeps the picture's height, if the headers end where the decoder found their end.
std::optional<std::uint64_t> HeightField(const ByteSource& file, std::uint64_t dataStart)
{
    constexpr int kMostSegments = 1000;
    std::optional<std::uint64_t> height;
    std::uint64_t at = 2;
    if (file.Read(0, 2) != Bytes{0xFF, kStartOfImage})
        return std::nullopt;
    for (int segment = 0; segment < kMostSegments && at < dataStart; ++segment) {
        const Bytes head = file.Read(at, 4);
        if (head.size() < 4 || head[0] != 0xFF)
            return std::nullopt;
        if (head[1] == 0xFF) {
            ++at;
            continue;
        }
        const std::uint64_t end = at + 2 + (head[2] << 8 | head[3]);
        if (IsFrameHeader(head[1]))
            height = at + 5;
        if (head[1] == kStartOfScan)
            return end == dataStart ? height : std::nullopt;
        at = end;
    }
    return std::nullopt;
}

}

JpegRows::JpegRows() = default;
JpegRows::JpegRows(JpegRows&&) noexcept = default;
JpegRows& JpegRows::operator=(JpegRows&&) noexcept = default;
JpegRows::~JpegRows() = default;

std::optional<JpegRows> JpegRows::Of(const ByteSource& file, const jpeg_decompress_struct& info,
                                     std::uint64_t dataStart, std::uint64_t dataEnd)
{
    if (info.arith_code || info.restart_interval != 0 || info.data_precision != 8 || info.progressive_mode ||
        info.comps_in_scan != info.num_components)
        return std::nullopt;
    JpegRows rows;
    rows.m_dc.resize(NUM_HUFF_TBLS);
    rows.m_ac.resize(NUM_HUFF_TBLS);
    for (const jpeg_component_info* component : std::span(info.cur_comp_info, info.comps_in_scan)) {
        for (const auto& [number, tables, built, ac] :
             {std::tuple(component->dc_tbl_no, info.dc_huff_tbl_ptrs, &rows.m_dc, false),
              std::tuple(component->ac_tbl_no, info.ac_huff_tbl_ptrs, &rows.m_ac, true)}) {
            const auto index = static_cast<std::size_t>(number);
            if (number < 0 || number >= NUM_HUFF_TBLS || tables[index] == nullptr)
                return std::nullopt;
            if (!(*built)[index] && !((*built)[index] = Table::From(*tables[index], ac)))
                return std::nullopt;
        }
    }
    for (const int component : std::span(info.MCU_membership, info.blocks_in_MCU)) {
        const jpeg_component_info& found = *info.cur_comp_info[component];
        rows.m_blocks.push_back({component, found.dc_tbl_no, found.ac_tbl_no});
    }
    const std::optional<std::uint64_t> heightAt = HeightField(file, dataStart);
    if (!heightAt)
        return std::nullopt;
    rows.m_unitsPerCodedRow =
        static_cast<int>(info.MCUs_per_row) * (info.comps_in_scan == 1 ? info.cur_comp_info[0]->v_samp_factor : 1);
    rows.m_codedRows = static_cast<int>(info.total_iMCU_rows);
    rows.m_codedRowHeight = info.max_v_samp_factor * DCTSIZE;
    rows.m_height = static_cast<int>(info.image_height);
    rows.m_heightAt = *heightAt;
    rows.m_dataStart = dataStart;
    rows.m_dataEnd = dataEnd;
    return rows;
}

std::unique_ptr<ByteSource> JpegRows::From(const ByteSource& file, int codedRow) const
{
    if (codedRow <= 0 || codedRow >= m_codedRows)
        return nullptr;
    CodedBits bits(file, m_dataStart, m_dataEnd);
    std::array<int, MAX_COMPS_IN_SCAN> last{};
    const Walker walker(m_blocks, m_dc, m_ac);
    StuffedBits first;
    if (!walker.SkipUnits(bits, std::uint64_t(codedRow) * static_cast<std::uint64_t>(m_unitsPerCodedRow), last) ||
        !walker.CopyFirstUnit(bits, first, last))
        return nullptr;
    const std::uint64_t data = std::min(file.Size(), m_dataEnd) - std::min(file.Size(), m_dataStart);
    return std::make_unique<RowFile>(file, m_dataStart, m_heightAt, m_height - codedRow * m_codedRowHeight,
                                     std::move(bits), std::move(first), m_dataStart + 2 * data + 64);
}
