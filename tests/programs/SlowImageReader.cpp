// Reads the tuner's firmware as Tunerflash does, but slowly enough for the card to be pulled meanwhile.

#include "dmb/Tunerflash/FwImage.h"
#include "platform/Debug.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

int WinMain(const CString&)
{
    const auto image = tunerflash::ReadImage(u"\\SDMMC DISK\\player.rom", [](int) { Sleep(100); });
    DebugPrint("read {} bytes: {}\n", image.bytes.size(), image.error);
    return 0;
}
