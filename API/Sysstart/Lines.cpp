#include "API/Sysstart/Lines.h"

#include "platform/File.h"
#include "platform/Thread.h"

namespace sysstart {
namespace {

bool WaitForInstaller(DWORD milliseconds)
{
    constexpr DWORD kPause = 200;
    for (DWORD test = 0; test <= milliseconds / kPause; ++test) {
        if (FileExists(kInstaller))
            return true;
        Sleep(kPause);
    }
    return false;
}

}

bool CLines::IsExternalPower() const
{
    return m_driverGlobals && (m_driverGlobals.Read(hw::DriverGlobals::kChargerPower) ||
                               m_driverGlobals.Read(hw::DriverGlobals::kExternalPower));
}

bool CLines::IsUpgradeCardPresent() const
{
    return IsCardDetected() && WaitForInstaller(3000);
}

}
