#include "mp3/NameList.h"

#include <algorithm>

namespace mp3 {

std::size_t CNameList::Hash(CStringView name, int parent)
{
    return std::hash<CStringView>()(name) ^ static_cast<std::size_t>(parent) * 0x9E3779B97F4A7C15;
}

std::optional<int> CNameList::FindOrAdd(CStringView name, int parent)
{
    if (2 * (m_entries.size() + 1) > m_slots.size())
        Grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = Hash(name, parent) & mask;
    for (; m_slots[slot] >= 0; slot = (slot + 1) & mask) {
        const Entry& entry = m_entries[m_slots[slot]];
        if (entry.parent == parent && NameOf(entry) == name)
            return m_slots[slot];
    }
    const auto place = m_texts.Add(name);
    if (!place)
        return std::nullopt;
    m_slots[slot] = static_cast<std::int32_t>(m_entries.size());
    m_entries.push_back({*place, parent});
    return m_slots[slot];
}

void CNameList::Grow()
{
    m_slots.assign(std::max<std::size_t>(16, 2 * m_slots.size()), -1);
    const std::size_t mask = m_slots.size() - 1;
    for (std::int32_t id = 0; id < Count(); ++id) {
        std::size_t slot = Hash(NameOf(m_entries[id]), m_entries[id].parent) & mask;
        while (m_slots[slot] >= 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = id;
    }
}

std::optional<NameEntry> CNameList::FindById(int id) const
{
    if (id < 0 || id >= Count())
        return std::nullopt;
    return NameEntry{id, NameOf(m_entries[id]), m_entries[id].parent};
}

std::vector<NameEntry> CNameList::InOrder() const
{
    std::vector<NameEntry> entries;
    entries.reserve(m_entries.size());
    for (int id = 0; id < Count(); ++id)
        entries.push_back(*FindById(id));
    std::ranges::sort(entries, [](const NameEntry& a, const NameEntry& b) {
        const int order = CompareNoCase(a.name, b.name);
        return order != 0 ? order < 0 : a.id > b.id;
    });
    return entries;
}

}
