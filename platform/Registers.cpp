#include "platform/Registers.h"

#include "platform/internal/Link.h"
#include "protocol/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

DWORD CRegisterView::Read(DWORD offset) const
{
    return __atomic_load_n(m_words.get() + offset / sizeof(DWORD), __ATOMIC_ACQUIRE);
}

void CRegisterView::WriteByte(DWORD offset, BYTE value) const
{
    const DWORD shift = offset % sizeof(DWORD) * 8;
    WriteBits(offset - offset % sizeof(DWORD), DWORD{value} << shift, DWORD{0xFF} << shift);
}

void CRegisterView::WriteBits(DWORD offset, DWORD value, DWORD mask) const
{
    hostlink::Call(wire::WriteRegister{m_address + offset, value, mask});
}

CRegisterView VirtualCopy(DWORD address, DWORD size)
{
    UniqueFd bus;
    if (!hostlink::Call(wire::MapRegisters{address, size}, &bus).value)
        return {};
    const DWORD offset = (address - wire::kBusStart) % getpagesize();
    const std::size_t length = offset + size;
    void* pages = mmap(nullptr, length, PROT_READ, MAP_SHARED, bus.Get(), address - wire::kBusStart - offset);
    if (pages == MAP_FAILED)
        return {};

    CRegisterView view;
    view.m_address = address;
    view.m_words = {static_cast<const DWORD*>(pages) + offset / sizeof(DWORD),
                    [=](const DWORD*) { munmap(pages, length); }};
    return view;
}

CRegisterView StaticRegisters(DWORD address)
{
    static const auto* const bus = new CRegisterView(VirtualCopy(wire::kBusStart, wire::kBusBytes));
    CRegisterView view;
    view.m_address = address;
    view.m_words = {bus->m_words, bus->m_words.get() + (address - wire::kBusStart) / sizeof(DWORD)};
    return view;
}
