#pragma once

#include "appkit/GpsPort.h"
#include "platform/Event.h"

namespace satcheck {

// Restarts the receiver: in MC mode by asking the GPS service, which knows only cold starts, and otherwise through
// the driver's control port. Every start keeps the caller waiting for a second or more.
class CStarter {
public:
    CStarter();
    ~CStarter();

    bool IsMcMode() const { return m_bMcMode; }
    void ToggleMcMode();

    void ColdStart() const;
    void WarmStart() const;
    void HotStart() const;

    // Makes the receiver forget what it has learnt, and has the microcontroller switch it off.
    void SwitchOff();

private:
    void Restart(bool (CGpsPort::*start)() const, std::string_view kind) const;

    CGpsPort m_port;
    CEvent m_init{hw::kGpsServiceRequest};
    CEvent m_initSuccess{hw::kGpsServiceDone};
    CEvent m_running{u"MC_Running", CEvent::Reset::Manual};
    CEvent m_noAutoRestart{u"MC_None_Auto_Restart", CEvent::Reset::Manual};
    bool m_bMcMode = true;
};

}
