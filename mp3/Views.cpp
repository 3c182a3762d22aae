#include "mp3/Views.h"

#include <numeric>

namespace mp3 {
namespace {

using Rows = std::vector<CBrowserItem>;

Rows NameRows(const CNameList& names)
{
    Rows rows;
    for (const NameEntry* entry : names.InOrder())
        rows.push_back({entry->name, entry->id});
    return rows;
}

// Every artist has an unknown album of their own, but they are listed as one.
Rows AlbumRows(const CLibrary& library)
{
    Rows rows;
    bool unknownListed = false;
    for (CBrowserItem& row : NameRows(library.albums))
        if (!EqualsNoCase(row.text, kUnknownAlbum) || !std::exchange(unknownListed, true))
            rows.push_back(std::move(row));
    return rows;
}

Rows RowsInOrder(const CTrackList& list)
{
    std::vector<int> ids(list.size());
    std::iota(ids.begin(), ids.end(), 0);
    return RowsOf(ids, list);
}

CString NameOf(const auto* entry)
{
    return entry ? entry->name : CString();
}

Rows TrackRows(const CLibrary& library, const std::function<bool(const TrackRecord&)>& belongs)
{
    std::vector<int> ids;
    for (int id = 0; id < std::ssize(library.tracks); ++id)
        if (belongs(library.tracks[id]))
            ids.push_back(id);
    SortByName(ids, library.tracks);
    return RowsOf(ids, library.tracks);
}

ViewContents AlbumView(const CLibrary& library, int id)
{
    const CString name = NameOf(library.albums.FindById(id));
    const bool unknown = EqualsNoCase(name, kUnknownAlbum);
    const auto belongs = [&](const TrackRecord& track) { return unknown ? track.albumUnknown : track.albumId == id; };
    return {u"Album>" + name, TrackRows(library, belongs)};
}

ViewContents ArtistView(const CLibrary& library, int id)
{
    const NameEntry* artist = library.artists.FindById(id);
    const auto belongs = [&](const TrackRecord& track) { return library.ArtistOf(track) == artist; };
    return {u"Artist>" + NameOf(artist), TrackRows(library, belongs)};
}

ViewContents GenreView(const CLibrary& library, int id)
{
    const auto belongs = [&](const TrackRecord& track) { return track.genreId == id; };
    return {u"Genre>" + NameOf(library.genres.FindById(id)), TrackRows(library, belongs)};
}

}

std::optional<View> View::Inside(int id) const
{
    switch (kind) {
    case kAlbums: return View{kAlbum, id};
    case kArtists: return View{kArtist, id};
    case kGenres: return View{kGenre, id};
    case kPlaylists: return View{kPlaylist, id};
    default: return std::nullopt;
    }
}

ViewContents BuildView(const View& view, const CLibrary& library, const CTrackList& entries)
{
    switch (view.kind) {
    case View::kAlbums: return {u"Album", AlbumRows(library)};
    case View::kAlbum: return AlbumView(library, view.chosen);
    case View::kArtists: return {u"Artist", NameRows(library.artists)};
    case View::kArtist: return ArtistView(library, view.chosen);
    case View::kGenres: return {u"Genre", NameRows(library.genres)};
    case View::kGenre: return GenreView(library, view.chosen);
    case View::kPlaylists: return {u"Playlist", RowsInOrder(library.playlists)};
    case View::kPlaylist: return {u"Playlist>" + NameOf(GetAt(library.playlists, view.chosen)), RowsInOrder(entries)};
    default: return {u"All Tracks", TrackRows(library, [](const TrackRecord&) { return true; })};
    }
}

Rows RowsOf(const std::vector<int>& ids, const CTrackList& tracks)
{
    Rows rows;
    rows.reserve(ids.size());
    for (const int id : ids)
        rows.push_back({tracks[id].name, id});
    return rows;
}

}
