#pragma once

#include <optional>
#include <vector>

struct BrowserFocusEntry {
    int id;
    int key;
    bool belongsToList; // the list itself, and the buttons that work it
};

// The ring that the previous and next keys walk round.
class CFocusOrder {
public:
    static constexpr int kParked = -1;
    static constexpr int kList = 0;
    static constexpr int kFirstButton = 10;

    // Behind every entry whose key is not larger.
    void Add(const BrowserFocusEntry& entry);

    int FocusedId() const { return m_index ? m_entries[*m_index].id : kParked; }
    void Focus(int id);

    // The direction is 1 or -1.
    void Step(int direction);

    // Moves on while the focus is on something of the list's, and parks it when there is nothing else.
    void LeaveList(int direction);

private:
    std::vector<BrowserFocusEntry> m_entries;
    std::optional<int> m_index;
};
