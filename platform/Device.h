#pragma once

#include "platform/Handle.h"

// An open stream driver, such as "MCU1:" or "bkl1:". Whatever is asked of one that did not open fails.
class CDevice : public CHandle {
public:
    CDevice() = default;
    explicit CDevice(CStringView name);

    // The control's output, or nothing when it failed.
    std::optional<Bytes> DeviceIoControl(DWORD code, ByteView input = {}) const;
};

// A read waits for all the bytes that it asks for, until the total time (multiplier x bytes + constant) is up
// or the line has been quiet for the interval after a byte. A 0 switches either limit off. With an interval
// of MAXDWORD it takes what is there: at once, or, with a multiplier of MAXDWORD too, as soon as a byte has
// come within the constant. Writes never wait.
struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout = 0;
    DWORD ReadTotalTimeoutMultiplier = 0;
    DWORD ReadTotalTimeoutConstant = 0;
};

// "COMn:", which only one may have open. No port of the device uses parity or flow control.
// To end a thread that reads it, stop the thread, then close the port.
class CSerialPort : public CDevice {
public:
    using CDevice::CDevice;

    // With 9 data bits, each character is read and written as one 16-bit word.
    bool SetCommState(DWORD baud, BYTE dataBits = 8) const;
    void SetCommTimeouts(const COMMTIMEOUTS& timeouts) { m_timeouts = timeouts; }

    // Fewer bytes, or none, when time is up; nothing when the port has failed.
    std::optional<Bytes> Read(DWORD count) const;
    bool Write(ByteView bytes) const;

    // True as soon as a byte is there to be read.
    bool WaitCommEvent(DWORD milliseconds = INFINITE) const;
    void PurgeComm() const;

private:
    COMMTIMEOUTS m_timeouts;
};
