#include "pin/Pin/MainFrame.h"

int WinMain(const CString& commandLine)
{
    pin::CPinController controller(pin::Microcontroller());
    pin::CMainFrame frame(controller);
    return pin::CPinApp(u"Pin", frame).Run(commandLine);
}
