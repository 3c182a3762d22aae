#include "dmb/Tunerflash/TunerflashDlg.h"
#include "platform/WinApp.h"

int WinMain(const CString& commandLine)
{
    return CDialogApp<tunerflash::CTunerflashDlg>(u"Tunerflash").Run(commandLine);
}
