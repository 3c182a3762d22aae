#include "platform/Device.h"

#include "platform/internal/Link.h"

namespace {

std::optional<Bytes> Unwrapped(wire::Data data)
{
    return data.ok ? std::optional(std::move(data.bytes)) : std::nullopt;
}

wire::ReadPort ReadRequest(DWORD port, DWORD count, const COMMTIMEOUTS& timeouts)
{
    const auto [interval, multiplier, constant] = timeouts;
    if (interval == MAXDWORD && (multiplier == MAXDWORD || (multiplier == 0 && constant == 0)))
        return {port, count, constant, 0};
    const auto total =
        static_cast<DWORD>(std::min<std::uint64_t>(std::uint64_t{multiplier} * count + constant, INFINITE));
    return {port, count, total ? total : INFINITE, interval ? interval : INFINITE};
}

}

CDevice::CDevice(CStringView name) : CHandle(hostlink::Call(wire::OpenDevice{CString(name)}).value) {}

std::optional<Bytes> CDevice::DeviceIoControl(DWORD code, ByteView input) const
{
    return *this ? Unwrapped(hostlink::Call(wire::ControlDevice{Get(), code, {input.begin(), input.end()}}))
                 : std::nullopt;
}

bool CSerialPort::SetCommState(DWORD baud, BYTE dataBits) const
{
    return *this && hostlink::Call(wire::ConfigurePort{Get(), baud, dataBits}).value;
}

std::optional<Bytes> CSerialPort::Read(DWORD count) const
{
    return *this ? Unwrapped(hostlink::Await(ReadRequest(Get(), count, m_timeouts))) : std::nullopt;
}

bool CSerialPort::Write(ByteView bytes) const
{
    return *this && hostlink::Call(wire::WritePort{Get(), {bytes.begin(), bytes.end()}}).value;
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
