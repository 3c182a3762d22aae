#pragma once

#include "platform/Types.h"

#include <map>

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
    std::vector<NameEntry> m_entries; // by id
    std::map<std::pair<int, CString>, int> m_ids;
};

}
