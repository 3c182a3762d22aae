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
// come within the constant. A write goes out as the output queue has room for it, and fails when its total time
// is up first; with both of its values 0 it waits for as long as it takes.
struct COMMTIMEOUTS {
    DWORD ReadIntervalTimeout = 0;
    DWORD ReadTotalTimeoutMultiplier = 0;
    DWORD ReadTotalTimeoutConstant = 0;
    DWORD WriteTotalTimeoutMultiplier = 0;
    DWORD WriteTotalTimeoutConstant = 0;
};

// Whether the driver raises DTR or RTS while the port is open. The device's modules use neither for flow control.
inline constexpr DWORD DTR_CONTROL_DISABLE = 0;
inline constexpr DWORD DTR_CONTROL_ENABLE = 1;
inline constexpr DWORD RTS_CONTROL_DISABLE = 0;
inline constexpr DWORD RTS_CONTROL_ENABLE = 1;

// The port's state. No port of the device uses parity or flow control, and every one has one stop bit.
struct DCB {
    DWORD BaudRate = 9600;
    BYTE ByteSize = 8;
    DWORD fDtrControl = DTR_CONTROL_ENABLE;
    DWORD fRtsControl = RTS_CONTROL_ENABLE;
};

// What EscapeCommFunction does to a modem line.
enum EscapeFunction : DWORD { SETRTS = 3, CLRRTS = 4, SETDTR = 5, CLRDTR = 6 };

// "COMn:", which only one may have open. Its driver keeps the state, the time-outs and the queue sizes from one
// opening to the next, so a program that changes them for itself puts them back when it is done.
// To end a thread that reads it, stop the thread, then close the port.
class CSerialPort : public CDevice {
public:
    using CDevice::CDevice;

    std::optional<DCB> GetCommState() const;
    // With 9 data bits, each character is read and written as one 16-bit word.
    bool SetCommState(const DCB& state) const;
    std::optional<COMMTIMEOUTS> GetCommTimeouts() const;
    bool SetCommTimeouts(const COMMTIMEOUTS& timeouts) const;
    // The sizes of the input and output queues, in bytes. What arrives while the input queue is full is lost.
    bool SetupComm(DWORD inQueue, DWORD outQueue) const;
    bool EscapeCommFunction(DWORD function) const;

    // Fewer bytes, or none, when time is up; nothing when the port has failed.
    std::optional<Bytes> Read(DWORD count) const;
    bool Write(ByteView bytes) const;

    // True as soon as a byte is there to be read.
    bool WaitCommEvent(DWORD milliseconds = INFINITE) const;
    // Drops what has come in and what still waits to go out.
    void PurgeComm() const;

private:
    template <class Change>
    bool ChangeSettings(Change change) const;
};
