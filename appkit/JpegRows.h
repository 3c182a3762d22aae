#pragma once

#include "base/ByteSource.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct jpeg_decompress_struct;

// A file of one scan coded with Huffman tables, read from one of its coded rows on. A decoder that starts
// there must otherwise read every coded block before the row, making each one's coefficients; finding where the row
// begins takes less than half that time. What it finds is handed on as a file of its own, which any decoder reads:
// the file's own headers, for the rows that are left, and its coded data from the row on.
class JpegRows {
public:
    // From a decoder that has started on the file and read no further than its headers, which end where its coded
    // data starts; what lies from dataEnd on is taken for the end of the file, as the decoder bounds its own reading.
    // Empty for a file that cannot be cut so: coded arithmetically or with restart markers, of more than 8 bits a
    // sample, or whose headers are not where the decoder found them.
    static std::optional<JpegRows> Of(const ByteSource& file, const jpeg_decompress_struct& info,
                                      std::uint64_t dataStart, std::uint64_t dataEnd);

    // The file from the start of that coded row on, or nullptr where its coded data before the row is damaged or
    // ends, for the caller to read it the long way. The file must outlive what is returned.
    std::unique_ptr<ByteSource> From(const ByteSource& file, int codedRow) const;

    // Codes to their symbols, and the AC codes several at a time; sizes of DC differences to their codes.
    struct Table;

    // Each block of a unit of the scan: its component's place in the scan, and its tables.
    struct Block {
        int component = 0;
        int dc = 0;
        int ac = 0;
    };

    JpegRows(JpegRows&&) noexcept;
    JpegRows& operator=(JpegRows&&) noexcept;
    ~JpegRows();

private:
    JpegRows();

    std::vector<std::unique_ptr<Table>> m_dc;
    std::vector<std::unique_ptr<Table>> m_ac;
    std::vector<Block> m_blocks; // of a unit
    int m_unitsPerCodedRow = 0;
    int m_codedRows = 0;
    int m_codedRowHeight = 0; // in the file's rows
    int m_height = 0;
    std::uint64_t m_heightAt = 0; // where the frame header holds the height
    std::uint64_t m_dataStart = 0;
    std::uint64_t m_dataEnd = 0; // what the coded data can take; beyond it the file is taken to end
};
