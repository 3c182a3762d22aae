// When the flash comes back from a USB host, whatever the programs knew of it may be stale: Replug restarts them.

#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

int WinMain(const CString&)
{
    bool wasPresent = true;
    do {
        const bool present = GetFileAttributes(u"\\ResidentFlash").has_value();
        if (present && !wasPresent)
            CreateProcess(u"\\ResidentFlash\\System\\Replug.exe");
        wasPresent = present;
    } while (Sleep(2000));
    return 0;
}
