#include "factory/Factory/FactoryDlg.h"
#include "platform/WinApp.h"

int WinMain(const CString& commandLine)
{
    return CDialogApp<factory::CFactoryDlg>(u"Factory").Run(commandLine);
}
