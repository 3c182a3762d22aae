#include "factory/Satcheck/Starter.h"

#include "platform/Debug.h"
#include "platform/File.h"
#include "platform/Thread.h"
#include "protocol/Hardware.h"

namespace satcheck {

CStarter::CStarter()
{
    m_port.StartGpsApi();
    DebugPrint("Initialize event succeed...\n");
}

CStarter::~CStarter()
{
    m_noAutoRestart.ResetEvent();
}

void CStarter::ToggleMcMode()
{
    m_bMcMode = !m_bMcMode;
    m_bMcMode ? m_noAutoRestart.ResetEvent() : m_noAutoRestart.SetEvent();
}

void CStarter::ColdStart() const
{
    constexpr DWORD kWaitTimeout = 0x102;
    if (!m_bMcMode)
        return Restart(&CGpsPort::GpsColdStart, "COLD");
    DebugPrint("GPS ColdStart Start\n");
    m_initSuccess.ResetEvent(); // a late answer to the last request is none to this one
    m_init.SetEvent();
    DebugPrint("INIT EVENT\n");
    const bool restarted = WaitForSingleObject(m_initSuccess, 3000);
    OutputDebugString(restarted ? u"GPS Restarted\n" : u"GPS Cold Start Fail\n");
    DebugPrint("[MC COLD] :GPS ColdStart End = {:x}\n", restarted ? 0 : kWaitTimeout);
}

void CStarter::WarmStart() const
{
    Restart(&CGpsPort::GpsWarmStart, "WARM");
}

void CStarter::HotStart() const
{
    Restart(&CGpsPort::GpsHotStart, "HOT");
}

void CStarter::Restart(bool (CGpsPort::*start)() const, std::string_view kind) const
{
    if (m_bMcMode)
        return;
    m_port.GpsStop();
    Sleep(1000);
    (m_port.*start)();
    DebugPrint("[NOT MC {0}]: {0} Start\n", kind);
}

void CStarter::SwitchOff()
{
    constexpr DWORD kGpsOff = 242;
    m_port.StopGpsApi();
    Sleep(1000);
    for (int file = 0; file < 4; ++file)
        DeleteFile(Format("\\ResidentFlash\\gpspara{}.bin", file));
    Sleep(6000);
    CDevice(hw::kMicrocontrollerDriver).DeviceIoControl(hw::kMicrocontrollerCommand, BytesOf(kGpsOff));
}

}
