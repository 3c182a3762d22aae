#pragma once

#include "platform/Types.h"

#include <memory>
#include <optional>

namespace mp3 {

// Texts kept back to back in large blocks, so that a library of 100,000 tracks costs their characters and little
// else: no allocation of its own for each text, and no room left for growth beyond the last block.
class CTextStore {
public:
    // Where a text lies in the store.
    struct Place {
        std::uint32_t start = 0;
        std::uint16_t length = 0;
    };

    static constexpr std::size_t kLongestText = 4096;

    CTextStore() = default;
    CTextStore(const CTextStore& other);
    CTextStore(CTextStore&&) noexcept = default;
    CTextStore& operator=(CTextStore other) noexcept;

    // Nothing, when the text is longer than any that the player keeps or the store is full.
    std::optional<Place> Add(CStringView text);
    CStringView At(Place place) const;

private:
    static constexpr std::size_t kBlockLength = 1 << 15; // characters
    static constexpr std::size_t kMostBlocks = (std::size_t{1} << 32) / kBlockLength;

    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    std::size_t m_used = kBlockLength; // of the last block
};

}
