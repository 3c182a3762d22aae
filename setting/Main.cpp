#include "setting/MainFrame.h"

int WinMain(const CString& commandLine)
{
    return CFrameApp<setting::CMainFrame>(u"Setting").Run(commandLine);
}
