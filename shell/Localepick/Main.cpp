#include "shell/Localepick/MainFrame.h"

int WinMain(const CString& commandLine)
{
    return CFrameApp<localepick::CMainFrame>(u"Localepick").Run(commandLine);
}
