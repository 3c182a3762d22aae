#pragma once

#include "mp3/NameList.h"
#include "mp3/Track.h"
#include "mp3/TrackTags.h"

namespace mp3 {

// Everything that was found on the card and the stick. It is never stored.
struct CLibrary {
    CNameList artists;
    CNameList albums;
    CNameList genres;
    CTrackList tracks;    // in the order in which they were found
    CTrackList playlists; // by name

    static CLibrary Scan();

    // A track that no longer fits is left out.
    void AddTrack(CStringView folder, CStringView name, const CTrackTags& tags);

    // A track knows its artist only through its album. Nothing for a playlist's entry.
    std::optional<NameEntry> ArtistOf(const TrackRecord& track) const;
};

}
