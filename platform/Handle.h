#pragma once

#include "platform/Types.h"

#include <utility>

// Owns the handle of one of the kernel's objects.
class CHandle {
public:
    CHandle() = default;
    explicit CHandle(std::int64_t handle) : m_handle(static_cast<DWORD>(handle)) {}
    CHandle(CHandle&& other) noexcept : m_handle(std::exchange(other.m_handle, 0)) {}
    CHandle& operator=(CHandle other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~CHandle();

    explicit operator bool() const { return m_handle != 0; }
    DWORD Get() const { return m_handle; }

private:
    DWORD m_handle = 0;
};

// True when the event is set, or the thread or process has ended; false when time is up.
bool WaitForSingleObject(const CHandle& object, DWORD milliseconds = INFINITE);
