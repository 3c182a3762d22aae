#pragma once

#include "platform/Registers.h"
#include "protocol/Hardware.h"

// The inputs are active low. Without a view, all are inactive.
bool IO_IsActive(const CRegisterView& gpio, DWORD input);

// Empty, with a line in the debug output, when the block cannot be mapped.
CRegisterView IO_MapRegister(const hw::Block& block);

// One process's views of the nine blocks.
class IoRegisterMap {
public:
    // All or, but for the LCD block, nothing.
    bool IO_MapAllRegisters();
    bool IO_IsMapped() const { return static_cast<bool>(driverGlobals); }
    bool IO_IsExternalPower() const { return driverGlobals && driverGlobals.Read(hw::DriverGlobals::kExternalPower); }

    CRegisterView driverGlobals;
    CRegisterView gpio;
    CRegisterView timer;
    CRegisterView lcd;

private:
    std::vector<CRegisterView> m_others;
};

// The low word of the timer's count.
DWORD IO_LatchTimer(const CRegisterView& timer);

// A busy wait.
void IO_DelayUs(DWORD microseconds);
