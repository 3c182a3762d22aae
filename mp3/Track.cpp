#include "mp3/Track.h"

namespace mp3 {

TrackType TypeOf(CStringView fileName)
{
    return EndsWithNoCase(fileName, u".mp3")   ? TrackType::Mp3
           : EndsWithNoCase(fileName, u".wma") ? TrackType::Wma
           : EndsWithNoCase(fileName, u".wav") ? TrackType::Wav
                                               : TrackType::Other;
}

const TrackRecord* GetAt(const CTrackList& list, int id)
{
    return id >= 0 && id < std::ssize(list) ? &list[id] : nullptr;
}

void SortByName(std::vector<int>& ids, const CTrackList& list)
{
    std::ranges::sort(ids, [&](int a, int b) {
        const int order = CompareNoCase(list[a].name, list[b].name);
        return order != 0 ? order < 0 : a < b;
    });
}

CString TidyName(CStringView text)
{
    constexpr std::size_t kLongestName = 201;
    text = text.substr(std::min(text.find_first_not_of(u' '), text.size()), kLongestName);
    return CString(text.substr(0, text.find_last_not_of(u' ') + 1));
}

}
