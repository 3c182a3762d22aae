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

// Each row's data is the id of what it names.
struct ViewContents {
    CString title;
    std::vector<CBrowserItem> rows;
};

// The entries are those of the playlist that the view names, if it names one.
ViewContents BuildView(const View& view, const CLibrary& library, const CTrackList& entries = {});

std::vector<CBrowserItem> RowsOf(const std::vector<int>& ids, const CTrackList& tracks);

}
