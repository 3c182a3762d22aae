#include "appkit/GpsPort.h"

#include "platform/Debug.h"
#include "platform/Registry.h"

namespace {

DWORD PortNumber()
{
    constexpr DWORD kDefault = 7;
    const CRegKey driver = RegOpenKey(HKEY_LOCAL_MACHINE, u"Drivers\\BuiltIn\\GPS");
    const auto index = driver.QueryDWORD(u"Index");
    if (index)
        DebugPrint("RegQueryValueEx OK ! {}\n", *index);
    else
        OutputDebugString(driver ? u"RegQueryValueEx Failed ! set to default 7\n"
                                 : u"Failed open key,set to default 7\n");
    return index.value_or(kDefault);
}

}

bool CGpsPort::StartGpsApi()
{
    DebugPrint("Enter StartGpsApi...\n");
    const CString name = Format("COM{}:", PortNumber());
    DebugPrint("{}\n", name);
    m_port = CDevice(name);
    OutputDebugString(m_port ? u"Createfile succeeded...\n" : u"Unable to open COM7 to establish buffer.\n");
    return static_cast<bool>(m_port);
}
