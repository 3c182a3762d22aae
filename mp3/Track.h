#pragma once

#include "mp3/TextStore.h"

#include <deque>
#include <ranges>

namespace mp3 {

inline constexpr CStringView kUnknownArtist = u"Unknown Artist";
inline constexpr CStringView kUnknownAlbum = u"Unknown Album";
inline constexpr CStringView kUnknownGenre = u"Unknown Genre";

enum class TrackType : std::uint8_t { Mp3, Wma, Wav, Other };

// By the extension, in any case.
TrackType TypeOf(CStringView fileName);

// A track, an entry of a playlist, or a playlist file; only a track has an album and a genre. Its texts are those
// of the list that holds it, and last as long as that list is unchanged.
struct TrackRecord {
    CStringView name;
    CStringView folder;
    CStringView fileName; // none for a playlist file, which stands for its folder
    TrackType type = TrackType::Other;
    bool albumUnknown = false;
    int albumId = -1;
    int genreId = -1;

    CString Path() const;
};

// A record's id is its index. Each record is a few numbers: its texts lie in one store, a name that is part of
// the file's name is not kept twice, and the records of one folder share its path.
class CTrackList {
public:
    // Copies the record's texts. False, and nothing added, when they no longer fit.
    bool Add(const TrackRecord& record);

    int Count() const { return static_cast<int>(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    // Empty when there is no such record.
    CStringView NameOf(int id) const;
    TrackRecord operator[](int id) const;

    auto Records() const
    {
        return std::views::iota(0, Count()) | std::views::transform([this](int id) { return (*this)[id]; });
    }

private:
    struct Packed {
        std::uint32_t name;
        std::uint32_t fileName;
        std::uint32_t folder;
        std::int32_t albumId;
        std::int32_t genreId;
        std::uint16_t nameLength;
        std::uint16_t fileNameLength;
        TrackType type;
        bool albumUnknown;
    };

    std::optional<CTextStore::Place> PlaceOfName(CStringView name, CTextStore::Place fileName);
    std::optional<std::uint32_t> FolderOf(CStringView folder);

    CTextStore m_texts;
    std::vector<CTextStore::Place> m_folders;
    std::deque<Packed> m_records; // grows without copies and without room to spare
};

// Null when there is no such record.
std::optional<TrackRecord> GetAt(const CTrackList& list, int id);

// Orders the ids by their records' names, ignoring case.
void SortByName(std::vector<int>& ids, const CTrackList& list);

// Without the blanks around it, and no longer than any name that the player keeps: a part of the text.
CStringView TidyPart(CStringView text);
CString TidyName(CStringView text);

}
