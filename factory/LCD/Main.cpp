#include "factory/LCD/LCDTestView.h"
#include "factory/ViewFrame.h"

int WinMain(const CString& commandLine)
{
    return CFrameApp<CViewFrame<lcd::CLCDTestView>>(u"LCD").Run(commandLine);
}
