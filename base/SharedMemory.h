#pragma once

#include "base/UniqueFd.h"

#include <cstddef>
#include <memory>

// Memory that the host shares with a program. It has no name, so nothing is left of it when both are gone,
// and its size is sealed, so neither can pull it from under the other. Failures throw std::system_error.
class SharedMemory {
public:
    enum class Access { Read, ReadWrite };

    // Zero-filled memory; pages take up room only once they are touched.
    static UniqueFd Create(const char* purpose, std::size_t size);

    SharedMemory() = default;
    SharedMemory(const UniqueFd& memory, std::size_t size, Access access = Access::ReadWrite);

    template <class T>
    T* As() const
    {
        return static_cast<T*>(m_mapping.get());
    }

private:
    std::shared_ptr<void> m_mapping;
};
