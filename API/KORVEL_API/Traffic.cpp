#include "API/KORVEL_API/DeviceApiApp.h"
#include "API/KORVEL_API/KORVEL_API.h"

int Tmc_Init(HWND hWnd)
{
    g_api.registers.IO_MapAllRegisters();
    g_api.tmc.Start(hWnd, g_api.registers.IO_IsExternalPower());
    Trace(44, "Tmc_Init");
    return 1;
}

int Tmc_DeInit()
{
    g_api.tmc.Stop();
    DebugPrint("API: Tmc_DeInit...\r\n");
    return 1;
}

int Tmc_Existance()
{
    return g_api.tmc.IsReceiverPresent();
}

int Tmc_ResumeInit()
{
    return g_api.tmc.ResetProtocol();
}

int Tmc_TmcControl(int a, int b)
{
    return g_api.tmc.Send(CMD_TmcControl(a, b));
}

int Tmc_ScanOn()
{
    return g_api.tmc.Send(CMD_ScanOn());
}

int Tmc_ScanContinue()
{
    return g_api.tmc.Send(CMD_ScanContinue());
}

int Tmc_ScanStop()
{
    return g_api.tmc.Send(CMD_ScanStop());
}

int Tmc_BaudRateChange(int baud)
{
    g_api.tmc.ChangeBaudRate(baud);
    return Tmc_TmcControl(1, 1);
}

void Tmc_SetPowerCheck(int bOn)
{
    g_api.tmc.SetPowerCheck(bOn);
}

int Tmc_GetTunerFrequency(int*)
{
    return 0;
}

int Tmc_GetRdsStation(unsigned long*, unsigned short** const)
{
    return 0;
}

int Tmc_GetRdsHealth()
{
    return 0;
}

int Tmc_GetTmcHealth()
{
    return 0;
}
