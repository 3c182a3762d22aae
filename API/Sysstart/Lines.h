#pragma once

#include "API/KORVEL_API/io/Io.h"

namespace sysstart {

inline constexpr CStringView kInstaller = u"\\SDMMC Disk\\installtavon.exe";

// What the hardware says at the start. A block that cannot be mapped reads as all lines inactive.
class CLines {
public:
    bool IsCardDetected() const { return IO_IsActive(m_gpio, hw::Gpio::kCardDetect); }
    bool IsFactoryLine() const { return IO_IsActive(m_gpio, hw::Gpio::kFactory); }
    bool IsExternalPower() const;

    // A card takes a moment to mount, so this waits up to 3.2 s for the installer on it.
    bool IsUpgradeCardPresent() const;

private:
    CRegisterView m_driverGlobals = IO_MapRegister(hw::kDriverGlobalsBlock);
    CRegisterView m_gpio = IO_MapRegister(hw::kGpioBlock);
};

}
