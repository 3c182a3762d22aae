#include "flick/Messages.h"
#include "flick/VideoScanner.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "tests/programs/Checks.h"

namespace {

void AwaitScan()
{
    for (MSG message; GetMessage(message) && message.message != flick::UM_FLICK_SCAN_DONE;)
        DispatchMessage(message);
}

// A scan lasts until its list is taken, so the storage can be changed under it without a race.
void QueuedRescan()
{
    CWnd window;
    window.Create(u"Scans", 0, kScreen);
    flick::CVideoScanner scanner(window);
    scanner.Request();
    AwaitScan();
    CHECK(ReplaceFile(u"\\SDMMC Disk\\Added.wmv", {}));
    scanner.Request();
    scanner.Request();
    CHECK(!scanner.TakeResult());

    AwaitScan();
    const auto videos = scanner.TakeResult();
    CHECK(videos && videos->Count() == 2 && (*videos)[0].name == u"Added.wmv");
    CHECK(!scanner.TakeResult());
}

}

int WinMain(const CString& commandLine)
{
    return RunScenario({{u"queued", QueuedRescan}}, commandLine);
}
