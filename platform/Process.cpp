#include "platform/Process.h"

#include "platform/internal/Link.h"

std::optional<DWORD> CProcess::GetExitCode() const
{
    const auto end = *this ? hostlink::Call(wire::GetProcessEnd{Get()}) : wire::ProcessEnd{};
    return end.normal ? std::optional(end.code) : std::nullopt;
}

CProcess CreateProcess(CStringView path, CStringView commandLine)
{
    return CProcess(hostlink::Call(wire::StartProcess{CString(path), CString(commandLine)}).value);
}

std::optional<DWORD> FindProcess(CStringView executable)
{
    const auto processes = hostlink::Call(wire::ListProcesses{});
    for (std::size_t i = 0; i < processes.names.size(); ++i)
        if (EqualsNoCase(processes.names[i], executable))
            return processes.ids[i];
    return std::nullopt;
}

bool TerminateProcess(DWORD id, DWORD exitCode)
{
    return hostlink::Call(wire::TerminateProcess{id, exitCode}).value;
}

std::size_t GetAvailableMemory()
{
    return hostlink::Call(wire::GetFreeMemory{}).value;
}

bool EndStartLock()
{
    return hostlink::Call(wire::EndStartLock{}).value;
}
