#include "platform/Power.h"

#include "platform/internal/Link.h"

SYSTEM_POWER_STATUS_EX GetSystemPowerStatusEx()
{
    const auto status = hostlink::Call(wire::GetPowerStatus{});
    return {status.external, status.percent};
}

CPowerQueue::CPowerQueue(DWORD capacity) : m_queue(hostlink::Call(wire::OpenPowerQueue{capacity}).value) {}

std::optional<DWORD> CPowerQueue::ReadMsgQueue(DWORD milliseconds) const
{
    const auto message = hostlink::Await(wire::ReadQueue{m_queue.Get(), milliseconds});
    return message.ok ? std::optional(ReadAt<DWORD>(message.bytes)) : std::nullopt;
}

void KernelIoControl(DWORD code)
{
    if (code == IOCTL_HAL_REBOOT)
        hostlink::Call(wire::Reboot{});
}
