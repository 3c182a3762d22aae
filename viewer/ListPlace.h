#pragma once

#include <algorithm>

namespace viewer {

// Where a list of five rows stands. The highlighted entry keeps to the middle row, except near the ends.
struct ListPlace {
    static constexpr int kRows = 5;
    static constexpr int kTrackLength = 173;
    static constexpr int kShortestThumb = 12;

    int count = 0;
    int highlighted = 0;

    constexpr int LastTop() const { return std::max(count - kRows, 0); }
    constexpr int Top() const { return std::clamp(highlighted - kRows / 2, 0, LastTop()); }
    constexpr int ShownRows() const { return std::min(count, kRows); }

    constexpr int ThumbLength() const
    {
        return count == 0 ? kTrackLength : std::max(kTrackLength * kRows / count, kShortestThumb);
    }

    constexpr int ThumbOffset() const
    {
        const int travel = kTrackLength - ThumbLength();
        return LastTop() == 0 ? 0 : std::min(travel, (travel + 1) * Top() / LastTop());
    }
};

}
