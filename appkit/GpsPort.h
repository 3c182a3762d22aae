#pragma once

#include "platform/Device.h"

// The GPS driver's control port. Every control fails while it is closed.
class CGpsPort {
public:
    bool StartGpsApi();
    bool StopGpsApi() { return static_cast<bool>(std::exchange(m_port, {})); }

    bool GpsHotStart() const { return Control(0x1B20A8); }
    bool GpsWarmStart() const { return Control(0x1B20AC); }
    bool GpsColdStart() const { return Control(0x1B20B0); }
    bool GpsStop() const { return Control(0x1B20B8); }

private:
    bool Control(DWORD code) const { return m_port.DeviceIoControl(code).has_value(); }

    CDevice m_port;
};
