#pragma once

#include "platform/Types.h"

#include <unordered_map>

namespace mp3 {

struct NameEntry {
    int id;
    CString name;
    int parent; // an album's artist
};

// The artists, the albums or the genres. Names that differ in case, or in their parent, are separate entries.
class CNameList {
public:
    int FindOrAdd(const CString& name, int parent = 0);
    const NameEntry* FindById(int id) const;

    // By name, ignoring case; of equal names the one added later stands first.
    std::vector<const NameEntry*> InOrder() const;

private:
    struct Key {
        int parent;
        CString name;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<CString>()(key.name) ^ static_cast<std::size_t>(key.parent) * 0x9E3779B97F4A7C15;
        }
    };

    std::vector<NameEntry> m_entries;            // by id
    std::unordered_map<Key, int, KeyHash> m_ids; // a scan looks up three names for each track
};

}
