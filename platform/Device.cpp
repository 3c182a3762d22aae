#include "platform/Device.h"

#include "platform/internal/Link.h"

namespace {

std::optional<Bytes> Unwrapped(wire::Data data)
{
    return data.ok ? std::optional(std::move(data.bytes)) : std::nullopt;
}

}

CDevice::CDevice(CStringView name) : CHandle(hostlink::Call(wire::OpenDevice{CString(name)}).value) {}

std::optional<Bytes> CDevice::DeviceIoControl(DWORD code, ByteView input) const
{
    return *this ? Unwrapped(hostlink::Call(wire::ControlDevice{Get(), code, {input.begin(), input.end()}}))
                 : std::nullopt;
}

template <class Change>
bool CSerialPort::ChangeSettings(Change change) const
{
    if (!*this)
        return false;
    auto settings = hostlink::Call(wire::GetPortSettings{Get()});
    return change(settings) && hostlink::Call(wire::ConfigurePort{Get(), settings}).value;
}

std::optional<DCB> CSerialPort::GetCommState() const
{
    if (!*this)
        return std::nullopt;
    const auto settings = hostlink::Call(wire::GetPortSettings{Get()});
    return DCB{settings.baud, settings.dataBits, settings.dtr ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE,
               settings.rts ? RTS_CONTROL_ENABLE : RTS_CONTROL_DISABLE};
}

bool CSerialPort::SetCommState(const DCB& state) const
{
    return ChangeSettings([&](wire::PortSettings& settings) {
        settings.baud = state.BaudRate;
        settings.dataBits = state.ByteSize;
        settings.dtr = state.fDtrControl == DTR_CONTROL_ENABLE;
        settings.rts = state.fRtsControl == RTS_CONTROL_ENABLE;
        return true;
    });
}

std::optional<COMMTIMEOUTS> CSerialPort::GetCommTimeouts() const
{
    if (!*this)
        return std::nullopt;
    const auto settings = hostlink::Call(wire::GetPortSettings{Get()});
    return COMMTIMEOUTS{settings.readInterval, settings.readMultiplier, settings.readConstant, settings.writeMultiplier,
                        settings.writeConstant};
}

bool CSerialPort::SetCommTimeouts(const COMMTIMEOUTS& timeouts) const
{
    return ChangeSettings([&](wire::PortSettings& settings) {
        settings.readInterval = timeouts.ReadIntervalTimeout;
        settings.readMultiplier = timeouts.ReadTotalTimeoutMultiplier;
        settings.readConstant = timeouts.ReadTotalTimeoutConstant;
        settings.writeMultiplier = timeouts.WriteTotalTimeoutMultiplier;
        settings.writeConstant = timeouts.WriteTotalTimeoutConstant;
        return true;
    });
}

bool CSerialPort::SetupComm(DWORD inQueue, DWORD outQueue) const
{
    return ChangeSettings([&](wire::PortSettings& settings) {
        settings.inQueue = inQueue;
        settings.outQueue = outQueue;
        return true;
    });
}

bool CSerialPort::EscapeCommFunction(DWORD function) const
{
    return ChangeSettings([&](wire::PortSettings& settings) {
        switch (function) {
        case SETDTR:
        case CLRDTR: settings.dtr = function == SETDTR; return true;
        case SETRTS:
        case CLRRTS: settings.rts = function == SETRTS; return true;
        default: return false;
        }
    });
}

std::optional<Bytes> CSerialPort::Read(DWORD count) const
{
    return *this ? Unwrapped(hostlink::Await(wire::ReadPort{Get(), count})) : std::nullopt;
}

bool CSerialPort::Write(ByteView bytes) const
{
    return *this && hostlink::Await(wire::WritePort{Get(), {bytes.begin(), bytes.end()}}).value;
}

bool CSerialPort::WaitCommEvent(DWORD milliseconds) const
{
    return *this && hostlink::Await(wire::WaitPort{Get(), milliseconds}).value;
}

void CSerialPort::PurgeComm() const
{
    if (*this)
        hostlink::Call(wire::PurgePort{Get()});
}
