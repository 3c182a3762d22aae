#include "host/kernel/Process.h"

#include <csignal>
#include <sys/wait.h>

namespace host {

wire::Handle Process::Hold(std::shared_ptr<Object> object)
{
    constexpr std::size_t kMostHandles = 256;
    if (m_handles.size() >= kMostHandles)
        throw Refusal("it holds too many handles");
    m_handles.emplace(++m_lastHandle, std::move(object));
    return m_lastHandle;
}

void Process::Terminate(std::uint32_t exitCode)
{
    if (!m_dying)
        m_terminatedWith = exitCode;
    Kill();
}

void Process::Kill()
{
    m_dying = true;
    if (!m_end)
        kill(m_id, SIGKILL);
}

std::string Process::Bury(int status)
{
    constexpr std::uint32_t kSignalBase = 128;
    m_dying = true;
    m_handles.clear();
    if (WIFEXITED(status)) {
        m_end = {true, static_cast<std::uint32_t>(WEXITSTATUS(status))};
        return fmt::format("ended with code {}", m_end->code);
    }
    m_end = {false, m_terminatedWith.value_or(kSignalBase + WTERMSIG(status))};
    if (WTERMSIG(status) == SIGKILL)
        return m_terminatedWith ? "was terminated" : "was killed";
    return fmt::format("crashed ({})", strsignal(WTERMSIG(status)));
}

}
