#pragma once

#include "mp3/Track.h"

#include <random>

namespace mp3 {

// The ids of the tracks in the order in which they play, and the position of the current one.
class CPlayOrder {
public:
    explicit CPlayOrder(DWORD seed) : m_random(seed) {}

    // Starts at the first of them.
    void Assign(std::vector<int> ids);

    const std::vector<int>& Ids() const { return m_ids; }
    int GetCount() const { return static_cast<int>(m_ids.size()); }
    int Position() const { return m_position; }
    std::optional<int> CurrentId() const;

    // Both are false, and do nothing, when there is no such place.
    bool MoveTo(int position);
    bool MoveToId(int id);

    // All three keep the current track current. Shuffling makes it the first.
    void Shuffle();
    void SortByTitle(const CTrackList& tracks);
    void RestorePlaylistOrder();

private:
    std::vector<int> m_ids;
    int m_position = 0;
    std::mt19937 m_random;
};

}
