#include "mp3/Library.h"

#include "appkit/MediaFolders.h"
#include "platform/File.h"

namespace mp3 {
namespace {

CString OrElse(const CString& text, CStringView fallback)
{
    return text.empty() ? CString(fallback) : text;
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
            library.playlists.push_back({name, folder});
        else if (TypeOf(name) != TrackType::Other && folder.size() + name.size() < kLongestMediaPath)
            library.AddTrack(folder, name, ReadTags(open, name));
    });
}

}

CLibrary CLibrary::Scan()
{
    CLibrary library;
    for (const CStringView root : {kCardRoot, kStickRoot})
        ScanRoot(library, CString(root));
    std::ranges::stable_sort(library.playlists, [](const TrackRecord& a, const TrackRecord& b) {
        return CompareNoCase(a.name, b.name) < 0;
    });
    return library;
}

void CLibrary::AddTrack(const CString& folder, const CString& name, const CTrackTags& tags)
{
    const CString album = OrElse(tags.album, kUnknownAlbum);
    tracks.push_back({.name = tags.title.empty() ? TidyName(name) : tags.title,
                      .path = folder + u'\\' + name,
                      .type = TypeOf(name),
                      .albumUnknown = EqualsNoCase(album, kUnknownAlbum),
                      .albumId = albums.FindOrAdd(album, artists.FindOrAdd(OrElse(tags.artist, kUnknownArtist))),
                      .genreId = genres.FindOrAdd(OrElse(tags.genre, kUnknownGenre))});
}

const NameEntry* CLibrary::ArtistOf(const TrackRecord& track) const
{
    const NameEntry* album = albums.FindById(track.albumId);
    return album ? artists.FindById(album->parent) : nullptr;
}

}
