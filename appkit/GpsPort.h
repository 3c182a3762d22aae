#pragma once

#include "platform/Device.h"
#include "protocol/Hardware.h"

// The GPS driver's control port. Every control fails while it is closed.
class CGpsPort {
public:
    bool StartGpsApi();
    bool StopGpsApi() { return static_cast<bool>(std::exchange(m_port, {})); }

    bool GpsHotStart() const { return Control(hw::kGpsHotStart); }
    bool GpsWarmStart() const { return Control(hw::kGpsWarmStart); }
    bool GpsColdStart() const { return Control(hw::kGpsColdStart); }
    bool GpsStop() const { return Control(hw::kGpsStop); }

private:
    bool Control(DWORD code) const { return m_port.DeviceIoControl(code).has_value(); }

    CDevice m_port;
};
