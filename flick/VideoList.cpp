#include "flick/VideoList.h"

#include "appkit/MediaFolders.h"
#include "platform/File.h"

namespace flick {
namespace {

constexpr CStringView kExtension = u".WMV";
constexpr std::size_t kLongestName = 201;

}

VideoList VideoList::Scan()
{
    VideoList list;
    if (const CString folder = u"\\ResidentFlash\\System", name = u"Demo.wmv"; FileExists(folder + u'\\' + name))
        list.Add(folder, name, VideoSource::Demo);

    const auto walk = [&](CStringView root, VideoSource source) {
        WalkMediaFolders(CString(root), [&](auto& folder, auto& name) { list.Add(folder, name, source); });
    };
    walk(kCardRoot, VideoSource::Card);
    walk(kStickRoot, VideoSource::Stick);
    list.Sort();
    return list;
}

bool VideoList::Add(const CString& folder, const CString& name, VideoSource source)
{
    const bool isVideo = name.size() > kExtension.size() && EndsWithNoCase(name, kExtension);
    if (!isVideo || folder.size() + name.size() >= kLongestMediaPath || Count() == kCapacity)
        return false;
    m_records.push_back({name.substr(0, kLongestName), folder + u'\\' + name, source});
    return true;
}

void VideoList::Sort()
{
    std::ranges::stable_sort(m_records, {}, &VideoRecord::name);
}

}
