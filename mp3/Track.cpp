#include "mp3/Track.h"

namespace mp3 {

TrackType TypeOf(CStringView fileName)
{
    return EndsWithNoCase(fileName, u".mp3")   ? TrackType::Mp3
           : EndsWithNoCase(fileName, u".wma") ? TrackType::Wma
           : EndsWithNoCase(fileName, u".wav") ? TrackType::Wav
                                               : TrackType::Other;
}

CString TrackRecord::Path() const
{
    return fileName.empty() ? CString(folder) : CString(folder) + u'\\' + CString(fileName);
}

bool CTrackList::Add(const TrackRecord& record)
{
    const auto folder = FolderOf(record.folder);
    const auto fileName = m_texts.Add(record.fileName);
    const auto name = fileName ? PlaceOfName(record.name, *fileName) : std::nullopt;
    if (!folder || !name)
        return false;
    m_records.push_back({.name = name->start,
                         .fileName = fileName->start,
                         .folder = *folder,
                         .albumId = record.albumId,
                         .genreId = record.genreId,
                         .nameLength = name->length,
                         .fileNameLength = fileName->length,
                         .type = record.type,
                         .albumUnknown = record.albumUnknown});
    return true;
}

// A name that is a part of the file's name, as an entry's or an untagged track's is, lies within it.
std::optional<CTextStore::Place> CTrackList::PlaceOfName(CStringView name, CTextStore::Place fileName)
{
    if (const auto within = m_texts.At(fileName).find(name); !name.empty() && within != CStringView::npos)
        return CTextStore::Place{static_cast<std::uint32_t>(fileName.start + within),
                                 static_cast<std::uint16_t>(name.size())};
    return m_texts.Add(name);
}

// The records of a folder come one after the other, so only the last folder is looked at.
std::optional<std::uint32_t> CTrackList::FolderOf(CStringView folder)
{
    if (!m_folders.empty() && m_texts.At(m_folders.back()) == folder)
        return static_cast<std::uint32_t>(m_folders.size() - 1);
    const auto place = m_texts.Add(folder);
    if (!place)
        return std::nullopt;
    m_folders.push_back(*place);
    return static_cast<std::uint32_t>(m_folders.size() - 1);
}

CStringView CTrackList::NameOf(int id) const
{
    if (id < 0 || id >= Count())
        return {};
    const Packed& record = m_records[id];
    return m_texts.At({record.name, record.nameLength});
}

TrackRecord CTrackList::operator[](int id) const
{
    const Packed& record = m_records.at(id);
    return {.name = m_texts.At({record.name, record.nameLength}),
            .folder = m_texts.At(m_folders[record.folder]),
            .fileName = m_texts.At({record.fileName, record.fileNameLength}),
            .type = record.type,
            .albumUnknown = record.albumUnknown,
            .albumId = record.albumId,
            .genreId = record.genreId};
}

std::optional<TrackRecord> GetAt(const CTrackList& list, int id)
{
    return id >= 0 && id < list.Count() ? std::optional(list[id]) : std::nullopt;
}

void SortByName(std::vector<int>& ids, const CTrackList& list)
{
    std::ranges::sort(ids, [&](int a, int b) {
        const int order = CompareNoCase(list.NameOf(a), list.NameOf(b));
        return order != 0 ? order < 0 : a < b;
    });
}

CStringView TidyPart(CStringView text)
{
    constexpr std::size_t kLongestName = 201;
    text = text.substr(std::min(text.find_first_not_of(u' '), text.size()), kLongestName);
    return text.substr(0, text.find_last_not_of(u' ') + 1);
}

CString TidyName(CStringView text)
{
    return CString(TidyPart(text));
}

}
