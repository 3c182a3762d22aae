#include "shell/Homedeck/MainFrame.h"

int WinMain(const CString& commandLine)
{
    return CFrameApp<homedeck::CMainFrame>(u"Homedeck").Run(commandLine);
}
