#include "appkit/MediaFolders.h"

#include "platform/File.h"
#include "platform/Thread.h"

namespace {

bool IsSystemFolder(CStringView name)
{
    return EqualsNoCase(name, u"System") || EqualsNoCase(name, u"Tavon") || EqualsNoCase(name, u"MapData");
}

}

bool HasMediaVolume()
{
    return GetFileAttributes(kCardRoot) || GetFileAttributes(kStickRoot);
}

void WalkMediaFolders(const CString& root,
                      const std::function<void(const CString& folder, const CString& name, CFolder& open)>& visit)
{
    const std::function<void(CFolder&, const CString&)> walk = [&](CFolder& open, const CString& path) {
        for (const CFindData& entry : open.List()) {
            if (CWinThread::StopRequested())
                return;
            if (!entry.IsDirectory() && !entry.IsHidden()) {
                visit(path, entry.name, open);
            } else if (entry.IsDirectory() && !IsSystemFolder(entry.name) &&
                       path.size() + entry.name.size() < kLongestMediaPath) {
                CFolder inside = open.Subfolder(entry.name);
                walk(inside, path + u'\\' + entry.name);
            }
        }
    };
    CFolder open(root);
    walk(open, root);
}

void WalkMediaFolders(const CString& root, const std::function<void(const CString& folder, const CString& name)>& visit)
{
    WalkMediaFolders(root, [&](const CString& folder, const CString& name, CFolder&) { visit(folder, name); });
}
