#pragma once

#include "platform/Handle.h"

// Letting go of it leaves the process running.
class CProcess : public CHandle {
public:
    using CHandle::CHandle;

    // Nothing while it runs, and when it crashed or was terminated.
    std::optional<DWORD> GetExitCode() const;
};

// Empty when the path names no executable.
CProcess CreateProcess(CStringView path, CStringView commandLine = {});

// The id of the first process whose executable has this name, ignoring case.
std::optional<DWORD> FindProcess(CStringView executable);
bool TerminateProcess(DWORD id, DWORD exitCode = 0);

// The device's, not the machine's.
std::size_t GetAvailableMemory();

// For the first program of a boot, once the owner has been let in: from then on a USB host may reach the
// device's storage and programs take KORVEL_API from \Windows. Any other program is refused.
bool EndStartLock();
