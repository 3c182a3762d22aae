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

void WalkMediaFolders(const CString& root, const std::function<void(const CString&, const CString&)>& visit)
{
    for (const CFindData& entry : FindFiles(root)) {
        if (CWinThread::StopRequested())
            return;
        if (!entry.IsDirectory() && !entry.IsHidden())
            visit(root, entry.name);
        else if (entry.IsDirectory() && !IsSystemFolder(entry.name) &&
                 root.size() + entry.name.size() < kLongestMediaPath)
            WalkMediaFolders(root + u'\\' + entry.name, visit);
    }
}
