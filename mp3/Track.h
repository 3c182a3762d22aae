#pragma once

#include "platform/Types.h"

namespace mp3 {

inline constexpr CStringView kUnknownArtist = u"Unknown Artist";
inline constexpr CStringView kUnknownAlbum = u"Unknown Album";
inline constexpr CStringView kUnknownGenre = u"Unknown Genre";

enum class TrackType { Mp3, Wma, Wav, Other };

// By the extension, in any case.
TrackType TypeOf(CStringView fileName);

// A track, an entry of a playlist, or a playlist file; only a track has an album and a genre.
struct TrackRecord {
    CString name;
    CString path; // for a playlist file, the folder that holds it
    TrackType type = TrackType::Other;
    bool albumUnknown = false;
    int albumId = -1;
    int genreId = -1;
};

// A record's id is its index.
using CTrackList = std::vector<TrackRecord>;

// Null when there is no such record.
const TrackRecord* GetAt(const CTrackList& list, int id);

// Orders the ids by their records' names, ignoring case.
void SortByName(std::vector<int>& ids, const CTrackList& list);

// Without the blanks around it, and no longer than any name that the player keeps.
CString TidyName(CStringView text);

}
