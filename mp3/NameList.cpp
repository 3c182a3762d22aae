#include "mp3/NameList.h"

namespace mp3 {

int CNameList::FindOrAdd(const CString& name, int parent)
{
    if (const auto found = m_ids.find(KeyView{parent, name}); found != m_ids.end())
        return found->second;
    const int id = static_cast<int>(m_entries.size());
    m_ids.emplace(Key{parent, name}, id);
    m_entries.push_back({id, name, parent});
    return id;
}

const NameEntry* CNameList::FindById(int id) const
{
    return id >= 0 && id < std::ssize(m_entries) ? &m_entries[id] : nullptr;
}

std::vector<const NameEntry*> CNameList::InOrder() const
{
    std::vector<const NameEntry*> entries;
    for (const NameEntry& entry : m_entries)
        entries.push_back(&entry);
    std::ranges::sort(entries, [](const NameEntry* a, const NameEntry* b) {
        const int order = CompareNoCase(a->name, b->name);
        return order != 0 ? order < 0 : a->id > b->id;
    });
    return entries;
}

}
