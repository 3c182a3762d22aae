#include "base/SharedMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

UniqueFd SharedMemory::Create(const char* purpose, std::size_t size)
{
    UniqueFd memory(memfd_create(purpose, MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!memory || ftruncate(memory.Get(), static_cast<off_t>(size)) != 0 ||
        fcntl(memory.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot create shared memory");
    return memory;
}

SharedMemory::SharedMemory(const UniqueFd& memory, std::size_t size, Access access)
{
    const int protection = access == Access::Read ? PROT_READ : PROT_READ | PROT_WRITE;
    void* address = mmap(nullptr, size, protection, MAP_SHARED, memory.Get(), 0);
    if (address == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "cannot map shared memory");
    m_mapping = std::shared_ptr<void>(address, [size](void* mapped) { munmap(mapped, size); });
}
