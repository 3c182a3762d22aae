#include "factory/Sound/MainFrame.h"

int WinMain(const CString& commandLine)
{
    return CFrameApp<sound::CMainFrame>(u"Sound").Run(commandLine);
}
