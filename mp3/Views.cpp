#include "mp3/Views.h"

#include <numeric>

namespace mp3 {
namespace {

using Rows = std::vector<int>;

CBrowserRowText NamesIn(const CNameList& names)
{
    return [&names](int id) {
        const auto entry = names.FindById(id);
        return entry ? CString(entry->name) : CString();
    };
}

CBrowserRowText NamesIn(const CTrackList& list)
{
    return [&list](int id) { return CString(list.NameOf(id)); };
}

Rows NameRows(const CNameList& names)
{
    Rows rows;
    for (const NameEntry& entry : names.InOrder())
        rows.push_back(entry.id);
    return rows;
}

// Every artist has an unknown album of their own, but they are listed as one.
Rows AlbumRows(const CLibrary& library)
{
    Rows rows;
    bool unknownListed = false;
    for (const NameEntry& entry : library.albums.InOrder())
        if (!EqualsNoCase(entry.name, kUnknownAlbum) || !std::exchange(unknownListed, true))
            rows.push_back(entry.id);
    return rows;
}

Rows RowsInOrder(const CTrackList& list)
{
    Rows ids(static_cast<std::size_t>(list.Count()));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

CString NameOf(const auto& entry)
{
    return entry ? CString(entry->name) : CString();
}

ViewContents TrackView(CString title, const CLibrary& library, const std::function<bool(const TrackRecord&)>& belongs)
{
    Rows ids;
    for (int id = 0; id < library.tracks.Count(); ++id)
        if (belongs(library.tracks[id]))
            ids.push_back(id);
    SortByName(ids, library.tracks);
    return {std::move(title), std::move(ids), NamesIn(library.tracks)};
}

ViewContents AlbumView(const CLibrary& library, int id)
{
    const CString name = NameOf(library.albums.FindById(id));
    const bool unknown = EqualsNoCase(name, kUnknownAlbum);
    const auto belongs = [&](const TrackRecord& track) { return unknown ? track.albumUnknown : track.albumId == id; };
    return TrackView(u"Album>" + name, library, belongs);
}

ViewContents ArtistView(const CLibrary& library, int id)
{
    const auto artist = library.artists.FindById(id);
    const auto belongs = [&](const TrackRecord& track) {
        const auto album = library.albums.FindById(track.albumId);
        return artist && album && album->parent == artist->id;
    };
    return TrackView(u"Artist>" + NameOf(artist), library, belongs);
}

ViewContents GenreView(const CLibrary& library, int id)
{
    const auto belongs = [&](const TrackRecord& track) { return track.genreId == id; };
    return TrackView(u"Genre>" + NameOf(library.genres.FindById(id)), library, belongs);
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
    case View::kAlbums: return {u"Album", AlbumRows(library), NamesIn(library.albums)};
    case View::kAlbum: return AlbumView(library, view.chosen);
    case View::kArtists: return {u"Artist", NameRows(library.artists), NamesIn(library.artists)};
    case View::kArtist: return ArtistView(library, view.chosen);
    case View::kGenres: return {u"Genre", NameRows(library.genres), NamesIn(library.genres)};
    case View::kGenre: return GenreView(library, view.chosen);
    case View::kPlaylists: return {u"Playlist", RowsInOrder(library.playlists), NamesIn(library.playlists)};
    case View::kPlaylist:
        return {u"Playlist>" + NameOf(GetAt(library.playlists, view.chosen)), RowsInOrder(entries), NamesIn(entries)};
    default: return TrackView(u"All Tracks", library, [](const TrackRecord&) { return true; });
    }
}

}
