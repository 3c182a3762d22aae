#include "factory/Beamcheck/MainFrame.h"

int WinMain(const CString& commandLine)
{
    return CFrameApp<beamcheck::CMainFrame>(u"Beamcheck").Run(commandLine);
}
