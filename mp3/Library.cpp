#include "mp3/Library.h"

#include "appkit/MediaFolders.h"
#include "platform/File.h"

#include <numeric>

namespace mp3 {
namespace {

CStringView OrElse(CStringView text, CStringView fallback)
{
    return text.empty() ? fallback : text;
}

CTrackTags ReadTags(CFolder& folder, const CString& name)
{
    std::uint64_t size = 0;
    UniqueFd file = folder.OpenDescriptor(name, &size);
    return CTagFile(std::move(file), size).Read();
}

void ScanRoot(CLibrary& library, const CString& root)
{
    WalkMediaFolders(root, [&](const CString& folder, const CString& name, CFolder& open) {
        if (name.ends_with(u".wpl") || name.ends_with(u".WPL"))
            library.playlists.Add({.name = name, .folder = folder});
        else if (TypeOf(name) != TrackType::Other && folder.size() + name.size() < kLongestMediaPath)
            library.AddTrack(folder, name, ReadTags(open, name));
    });
}

// In a stable order, as the Playlist view lists them.
CTrackList SortedByName(const CTrackList& list)
{
    std::vector<int> ids(static_cast<std::size_t>(list.Count()));
    std::iota(ids.begin(), ids.end(), 0);
    std::ranges::stable_sort(ids, [&](int a, int b) { return CompareNoCase(list.NameOf(a), list.NameOf(b)) < 0; });
    CTrackList sorted;
    for (const int id : ids)
        sorted.Add(list[id]);
    return sorted;
}

}

CLibrary CLibrary::Scan()
{
    CLibrary library;
    for (const CStringView root : {kCardRoot, kStickRoot})
        ScanRoot(library, CString(root));
    library.playlists = SortedByName(library.playlists);
    return library;
}

void CLibrary::AddTrack(CStringView folder, CStringView name, const CTrackTags& tags)
{
    const CStringView album = OrElse(tags.album, kUnknownAlbum);
    const auto artistId = artists.FindOrAdd(OrElse(tags.artist, kUnknownArtist));
    const auto albumId = artistId ? albums.FindOrAdd(album, *artistId) : std::nullopt;
    const auto genreId = genres.FindOrAdd(OrElse(tags.genre, kUnknownGenre));
    if (!albumId || !genreId)
        return;
    tracks.Add({.name = tags.title.empty() ? TidyPart(name) : CStringView(tags.title),
                .folder = folder,
                .fileName = name,
                .type = TypeOf(name),
                .albumUnknown = EqualsNoCase(album, kUnknownAlbum),
                .albumId = *albumId,
                .genreId = *genreId});
}

std::optional<NameEntry> CLibrary::ArtistOf(const TrackRecord& track) const
{
    const auto album = albums.FindById(track.albumId);
    return album ? artists.FindById(album->parent) : std::nullopt;
}

}
