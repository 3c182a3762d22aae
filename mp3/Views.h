#pragma once

#include "appkit/BrowserWnd.h"
#include "mp3/Library.h"

namespace mp3 {

// What the Browse list can show: a category, the tracks of one of its entries, or all tracks.
struct View {
    enum Kind { kAlbums, kAlbum, kArtists, kArtist, kGenres, kGenre, kPlaylists, kPlaylist, kAllTracks };

    Kind kind = kAllTracks;
    int chosen = -1; // the id of the album, artist, genre or playlist

    // Where a row of a category leads; nowhere when the rows are tracks.
    std::optional<View> Inside(int id) const;

    bool operator==(const View&) const = default;
};

// Each row is the id of what it names. The texts stay in the library, or in the playlist's entries, which must
// outlive the view.
struct ViewContents {
    CString title;
    std::vector<int> rows;
    CBrowserRowText text;
};

// The entries are those of the playlist that the view names, if it names one.
ViewContents BuildView(const View& view, const CLibrary& library, const CTrackList& entries = {});

}
