#include "setting/Resets.h"

#include "appkit/Neighbours.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Thread.h"
#include "setting/Trace.h"

namespace setting {
namespace {

constexpr CStringView kSystemFolder = u"\\ResidentFlash\\System";

// The player writes its settings as it ends, which is after its window has gone.
bool CloseMusicPlayer()
{
    constexpr DWORD kPatience = 5000;
    constexpr DWORD kPause = 100;
    const HWND window = FindPublishedWindow(kMp3Key);
    PostMessage(window, WM_CLOSE);
    for (DWORD waited = 0; IsWindow(window) || FindProcess(u"MP3.exe"); waited += kPause)
        if (waited >= kPatience || !Sleep(kPause))
            return false;
    return true;
}

// A file that never was there is as good as deleted, but not one on a flash that is lent to a computer.
bool Remove(CStringView name)
{
    const CString path = Format("{}\\{}", kSystemFolder, name);
    return GetFileAttributes(path) ? DeleteFile(path) : GetFileAttributes(kSystemFolder).has_value();
}

}

bool IsNavigationRunning()
{
    return FindWindow({}, kTavonCaption) != 0;
}

ResetResult ResetNavigationSettings()
{
    if (IsNavigationRunning()) {
        Trace("navi is running!");
        return ResetResult::NavigationRuns;
    }
    const bool copied = CopyFile(u"\\ResidentFlash\\tavon\\defaults.ini", u"\\ResidentFlash\\tavon\\prefs.ini");
    return copied ? ResetResult::Done : ResetResult::Failed;
}

ResetResult ResetMultimediaSettings()
{
    if (!CloseMusicPlayer())
        return ResetResult::Failed;
    bool removed = true;
    for (const CStringView name : {u"MP3.cfg", u"Viewer.cfg", u"FLICK.cfg"})
        removed &= Remove(name);
    return removed ? ResetResult::Done : ResetResult::Failed;
}

}
