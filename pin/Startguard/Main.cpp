#include "pin/Startguard/MainFrame.h"

// The start-up goes on only after the exit code 0, so that comes from the rules alone and never from the way
// in which the message loop ended.
int WinMain(const CString& commandLine)
{
    startguard::CStartguardController controller(pin::Microcontroller("BOOT"));
    if (!controller.IsFinished()) {
        startguard::CMainFrame frame(controller);
        pin::CPinApp(u"Startguard", frame).Run(commandLine);
    }
    return controller.IsFinished() ? EXIT_SUCCESS : EXIT_FAILURE;
}
