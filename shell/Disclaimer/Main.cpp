// Readies the system for the main program, without showing anything.

#include "appkit/SharedSettings.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/WinApp.h"

int WinMain(const CString&)
{
    CopyFile(u"\\ResidentFlash\\System\\korvel_api.dll", u"\\Windows\\korvel_api.dll");
    CreateProcess(u"\\ResidentFlash\\System\\Storewatch.exe");
    if (ReadSharedSetting(REG_MTP) == static_cast<int>(UsbFunction::MassStorage))
        SetUsbFunction(UsbFunction::MassStorage, "DISCL/ ");
    return 0;
}
