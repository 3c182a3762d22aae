#include "platform/WinApp.h"
#include "shell/Lowcell/LowBatteryDlg.h"

int WinMain(const CString&)
{
    lowcell::CLowBatteryDlg().DoModal();
    return 0;
}
