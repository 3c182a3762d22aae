// Stands in for an outside program that stays, without a window.

#include "platform/Debug.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

int WinMain(const CString& commandLine)
{
    DebugPrint("resident: [{}]\n", commandLine);
    Sleep(INFINITE);
    return 0;
}
