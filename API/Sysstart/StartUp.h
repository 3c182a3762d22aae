#pragma once

#include "API/Sysstart/Lines.h"

namespace sysstart {

// From power-on to the main program: PIN lock, factory mode, upgrade card, language, library copy.
class CStartUp {
public:
    void SysstartMain();

private:
    bool RunPinPuk();
    bool IsHeld() const;
    bool IsNaviInstalledInInternalFlash();
    void CheckInternalFlash();
    void Upgrade() const;

    CLines m_lines;
    bool m_bSystemIncomplete = false;
};

}
