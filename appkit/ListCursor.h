#pragma once

#include <algorithm>

// Which item of a list is selected, and which is the first that shows. The selection always shows.
struct ListCursor {
    int count = 0;
    int visibleRows = 1;
    int selected = 0;
    int start = 0;

    int LargestStart() const { return std::max(count - visibleRows, 0); }
    bool Shows(int index) const { return index >= start && index < std::min(start + visibleRows, count); }

    // Both return whether they had to stop at an end.
    bool Scroll(int rows)
    {
        const long wanted = long{start} + rows;
        start = static_cast<int>(std::clamp<long>(wanted, 0, LargestStart()));
        selected = std::clamp(selected, start, start + visibleRows - 1);
        return start != wanted;
    }

    bool MoveSelection(int rows)
    {
        const long wanted = long{selected} + rows;
        selected = static_cast<int>(std::clamp<long>(wanted, 0, std::max(count - 1, 0)));
        start = std::clamp(start, selected - visibleRows + 1, selected);
        return selected != wanted;
    }
};
