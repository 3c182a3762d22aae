#include "mp3/Config.h"
#include "mp3/PlayOrder.h"
#include "mp3/Playlist.h"
#include "mp3/Views.h"
#include "platform/Format.h"

#include <gmock/gmock.h>
#include <numeric>

namespace mp3 {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

Names Texts(const ViewContents& view)
{
    Names texts;
    for (const int row : view.rows)
        texts.push_back(ToUtf8(view.text(row)));
    return texts;
}

TEST(Config, KeepsDefaultsForWhatIsMissingAndClampsTheRest)
{
    using Words = std::array<std::int32_t, 4>;
    const std::tuple<Words, std::size_t, Words> cases[] = {
        {{9, 9, 9, 9}, 0, {6, 0, 0, 0}},    {{9, 3, 1, 2}, 5, {9, 3, 0, 0}},
        {{25, 5, 7, 1}, 16, {20, 0, 1, 0}}, {{-1, -1, 0x11223300, 3}, 16, {20, 0, 0x11223300, 0}},
        {{0, 4, 1, 2}, 16, {0, 4, 1, 2}},
    };
    for (const auto& [stored, length, expected] : cases)
        EXPECT_EQ(std::bit_cast<Words>(Mp3Config::Parse(ByteView(BytesOf(stored)).first(length))), expected);
}

TEST(Library, FilesTracksUnderArtistAlbumAndGenre)
{
    CLibrary library;
    library.AddTrack(u"\\F", u"1.mp3", {u"zebra", u"beta", u"Hits"});
    library.AddTrack(u"\\F", u"2.mp3", {u"Mole", u"Alpha", u"Hits"});
    library.AddTrack(u"\\F", u"3.mp3", {u"Yak", u"alpha"});
    library.AddTrack(u"\\F", u"4.mp3", {u"ant", u"beta"});
    library.AddTrack(u"\\F", u"bare.WAV", {});

    const auto inside = [&](View::Kind kind, int row) {
        return BuildView(*View{kind}.Inside(BuildView({kind}, library).rows.at(row)), library);
    };
    EXPECT_THAT(Texts(BuildView({}, library)), ElementsAre("ant", "bare.WAV", "Mole", "Yak", "zebra"));
    EXPECT_THAT(Texts(BuildView({View::kArtists}, library)), ElementsAre("alpha", "Alpha", "beta", "Unknown Artist"));
    EXPECT_THAT(Texts(BuildView({View::kAlbums}, library)), ElementsAre("Hits", "Hits", "Unknown Album"));
    EXPECT_THAT(Texts(inside(View::kAlbums, 0)), ElementsAre("Mole"));
    EXPECT_THAT(Texts(inside(View::kAlbums, 2)), ElementsAre("ant", "bare.WAV", "Yak"));
    EXPECT_THAT(Texts(inside(View::kArtists, 2)), ElementsAre("ant", "zebra"));
    EXPECT_EQ(inside(View::kGenres, 0).title, u"Genre>Unknown Genre");
}

// Names that lie within their file's names, and folders that tracks share, are kept once; each track still gives
// its own texts back.
TEST(Library, GivesBackEachTracksOwnNameAndPath)
{
    CLibrary library;
    const std::tuple<CStringView, CStringView, CStringView, const char*, const char*> kTracks[] = {
        {u"\\A", u"  spaced .mp3", u"", "spaced .mp3", "\\A\\  spaced .mp3"},
        {u"\\A", u"x.mp3", u"x", "x", "\\A\\x.mp3"},
        {u"\\A\\B", u"y.wma", u"Title", "Title", "\\A\\B\\y.wma"},
        {u"\\A", u"z.wav", u"", "z.wav", "\\A\\z.wav"},
    };
    for (const auto& [folder, file, title, name, path] : kTracks)
        library.AddTrack(folder, file, {.title = CString(title)});
    ASSERT_EQ(library.tracks.Count(), std::ssize(kTracks));
    for (int id = 0; const auto& [folder, file, title, name, path] : kTracks) {
        const TrackRecord track = library.tracks[id++];
        EXPECT_EQ(ToUtf8(track.name), name);
        EXPECT_EQ(ToUtf8(track.Path()), path);
        EXPECT_EQ(track.type, TypeOf(file));
    }
}

TEST(Library, KeepsHundredsOfGenresApart)
{
    CLibrary library;
    for (int i = 0; i < 300; ++i)
        library.AddTrack(u"\\F", Format("{}.mp3", i), {.genre = Format("Genre {}", i)});
    for (const int genre : {0, 128, 256})
        EXPECT_THAT(Texts(BuildView({View::kGenre, genre}, library)), ElementsAre(std::to_string(genre) + ".mp3"));
}

TEST(PlayOrder, KeepsTheCurrentTrackThroughEveryReordering)
{
    CTrackList tracks;
    for (int id = 0; id < 20; ++id)
        tracks.Add({.name = Format("{:02}", 19 - id), .folder = u"\\F", .fileName = u"a.mp3"});
    std::vector<int> ids(tracks.Count());
    std::iota(ids.begin(), ids.end(), 0);
    CPlayOrder order(1);
    order.Assign(ids);
    order.MoveTo(4);

    order.Shuffle();
    EXPECT_EQ(order.Position(), 0);
    EXPECT_EQ(order.CurrentId(), 4);
    EXPECT_FALSE(std::is_sorted(order.Ids().begin() + 5, order.Ids().end()));
    order.SortByTitle(tracks);
    EXPECT_EQ(order.Ids(), std::vector(ids.rbegin(), ids.rend()));
    EXPECT_EQ(order.Position(), 15);
    order.RestorePlaylistOrder();
    EXPECT_EQ(order.Ids(), ids);
    EXPECT_EQ(order.Position(), 4);
}

TEST(Playlist, TakesTheFileNameOfEachEntry)
{
    const auto entry = [](const std::string& reference) { return "<media src=\"" + reference + "\" tid=\"1\"/>"; };
    const std::string head = "<?wpl version=\"1.0\"?>\r\n";
    const std::pair<std::string, Names> cases[] = {
        {head + "  " + entry("a.mp3") + "\r\n\t" + entry("b.wma") + "\n" + entry("c.wav"), {"a.mp3", "b.wma", "c.wav"}},
        {head + entry("..\\Music\\Song &AMP; Rock&apos;n.mp3"), {"Song & Rock'n.mp3"}},
        {head + entry("&amp;apos; &lt;"), {"&apos; &lt;"}},
        {head + entry("\xEF\xBB\xBFŘeka 🎵.mp3"), {"Řeka 🎵.mp3"}},
        {head + entry("cut\xE2\x82"), {"cut\xE2\x82"}},
        {head + entry("Music/a.mp3"), {"Music/a.mp3"}},
        {head + entry(std::string(900, 'x') + "\\" + std::string(120, 'y')), {std::string(99, 'y')}},
        {head + entry("") + "\n" + entry("folder\\") + "\n<media src=\"open.mp3\n<seq>" + entry("a.mp3"), {}},
        {"\xEF\xBB\xBF<?wpl?>\n" + entry("a.mp3") + "\n" + entry("b.mp3"), {"a.mp3", "b.mp3"}},
        {"<?wp", {}},
    };
    for (const auto& [file, expected] : cases) {
        Names names;
        const CTrackList entries = ParseWplPlaylist(AsBytes(file), u"\\Lists");
        for (const TrackRecord& track : entries.Records()) {
            names.push_back(ToUtf8(track.name));
            EXPECT_EQ(track.Path(), u"\\Lists\\" + CString(track.name));
        }
        EXPECT_EQ(names, expected) << file;
    }
}

// Some editors save a playlist in UTF-16, with its byte order mark.
TEST(Playlist, IsReadInUtf16OfEitherOrder)
{
    const std::u16string text = u"<?wpl version=\"1.0\"?>\r\n<media src=\"..\\Řeka 🎵.mp3\"/>\r\n";
    for (const bool bigEndian : {false, true}) {
        Bytes file = ToWideBytes(u"\uFEFF" + text);
        if (bigEndian)
            for (std::size_t i = 0; i < file.size(); i += 2)
                std::swap(file[i], file[i + 1]);
        const CTrackList entries = ParseWplPlaylist(file, u"\\Lists");
        ASSERT_EQ(entries.Count(), 1) << bigEndian;
        EXPECT_EQ(entries[0].name, u"Řeka 🎵.mp3");
    }
}

}
}
