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
    // Looked up without a copy of the name, since a scan looks up three names for each track.
    struct Key {
        int parent;
        CString name;
    };
    struct KeyView {
        int parent;
        CStringView name;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const
        {
            return std::hash<CStringView>()(key.name) ^ static_cast<std::size_t>(key.parent) * 0x9E3779B97F4A7C15;
        }
        std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.parent, key.name}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& key) { return {key.parent, key.name}; }
        static KeyView View(const KeyView& key) { return key; }
        bool operator()(const auto& a, const auto& b) const
        {
            return View(a).parent == View(b).parent && View(a).name == View(b).name;
        }
    };

    std::vector<NameEntry> m_entries; // by id
    std::unordered_map<Key, int, KeyHash, KeyEqual> m_ids;
};

}
