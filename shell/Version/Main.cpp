#include "shell/Version/VersionDlg.h"

int WinMain(const CString& commandLine)
{
    return CDialogApp<version::CVersionDlg>(u"Version").Run(commandLine);
}
