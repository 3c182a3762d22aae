#include "API/Sysstart/StartUp.h"
#include "platform/WinApp.h"

int WinMain(const CString&)
{
    sysstart::CStartUp().SysstartMain();
    return 0;
}
