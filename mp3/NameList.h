#pragma once

#include "mp3/TextStore.h"

namespace mp3 {

struct NameEntry {
    int id;
    CStringView name; // as long as its list is unchanged
    int parent;       // an album's artist
};

// The artists, the albums or the genres. Names that differ in case, or in their parent, are separate entries. Each
// name is kept once, in one store, and found again through a table of ids.
class CNameList {
public:
    // Nothing when the name no longer fits.
    std::optional<int> FindOrAdd(CStringView name, int parent = 0);
    std::optional<NameEntry> FindById(int id) const;
    int Count() const { return static_cast<int>(m_entries.size()); }

    // By name, ignoring case; of equal names the one added later stands first.
    std::vector<NameEntry> InOrder() const;

private:
    struct Entry {
        CTextStore::Place name;
        int parent;
    };

    static std::size_t Hash(CStringView name, int parent);
    CStringView NameOf(const Entry& entry) const { return m_texts.At(entry.name); }
    void Grow();

    CTextStore m_texts;
    std::vector<Entry> m_entries;      // by id
    std::vector<std::int32_t> m_slots; // open addressing: an id, or -1 for an empty slot
};

}
