#include "platform/Power.h"

#include "base/SharedMemory.h"
#include "platform/internal/Link.h"
#include "protocol/Memory.h"

// Never unmapped: a program's global objects may still look while they are destroyed.
SYSTEM_POWER_STATUS_EX GetSystemPowerStatusEx()
{
    static const SharedMemory* const page = [] {
        UniqueFd memory;
        hostlink::Call(wire::OpenPowerPage{}, &memory);
        return new SharedMemory(memory, sizeof(wire::PowerPage), SharedMemory::Access::Read);
    }();
    const std::uint32_t status = page->As<wire::PowerPage>()->status;
    return {static_cast<BYTE>((status & wire::PowerPage::kExternal) != 0), static_cast<BYTE>(status & 0xFF)};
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
