#include "mp3/TextStore.h"

#include <algorithm>

namespace mp3 {

CTextStore::CTextStore(const CTextStore& other) : m_used(other.m_used)
{
    for (const auto& block : other.m_blocks) {
        m_blocks.push_back(std::make_unique<char16_t[]>(kBlockLength));
        std::copy_n(block.get(), kBlockLength, m_blocks.back().get());
    }
}

CTextStore& CTextStore::operator=(CTextStore other) noexcept
{
    m_blocks = std::move(other.m_blocks);
    m_used = other.m_used;
    return *this;
}

std::optional<CTextStore::Place> CTextStore::Add(CStringView text)
{
    if (text.empty())
        return Place{};
    if (text.size() > kLongestText)
        return std::nullopt;
    if (m_used + text.size() > kBlockLength) {
        if (m_blocks.size() == kMostBlocks)
            return std::nullopt;
        m_blocks.push_back(std::make_unique<char16_t[]>(kBlockLength));
        m_used = 0;
    }
    const Place place{static_cast<std::uint32_t>((m_blocks.size() - 1) * kBlockLength + m_used),
                      static_cast<std::uint16_t>(text.size())};
    std::ranges::copy(text, m_blocks.back().get() + m_used);
    m_used += text.size();
    return place;
}

CStringView CTextStore::At(Place place) const
{
    if (place.length == 0)
        return {};
    return {m_blocks[place.start / kBlockLength].get() + place.start % kBlockLength, place.length};
}

}
