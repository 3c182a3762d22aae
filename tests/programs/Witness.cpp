// Stands in for an outside program that does its work and ends: it records how it was started.

#include "platform/Debug.h"
#include "platform/WinApp.h"

int WinMain(const CString& commandLine)
{
    DebugPrint("witness: [{}]\n", commandLine);
    return 0;
}
