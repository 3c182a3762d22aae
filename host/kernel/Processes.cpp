#include "host/kernel/Processes.h"

#include "base/Unicode.h"
#include "host/kernel/Spawn.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace host {
namespace {

constexpr std::size_t kMostProcesses = 32;

}

Processes::Processes(EventLoop& loop, Scheduler& scheduler, Storage& storage, Log& log)
    : m_scheduler(scheduler), m_storage(storage), m_log(log),
      m_childEnded(loop.OnSignal(SIGCHLD, [this] { BuryTheDead(); }))
{
    ServeRequests();
}

void Processes::ServeRequests()
{
    m_scheduler.Serve<wire::StartProcess>([this](Thread& thread, const auto& request) {
        const auto process = Start(request.path, request.commandLine);
        return process ? thread.Owner().Hold(process) : 0;
    });
    m_scheduler.Serve<wire::ListProcesses>([this](Thread&, const auto&) {
        wire::ProcessList list;
        for (const auto& process : m_running) {
            if (!process->IsDying()) {
                list.ids.push_back(process->Id());
                list.names.push_back(ToUtf16(process->Name()));
            }
        }
        return list;
    });
    m_scheduler.Serve<wire::TerminateProcess>([this](Thread&, const auto& request) {
        const auto found = std::ranges::find(m_running, static_cast<int>(request.id), &Process::Id);
        if (found != m_running.end())
            (*found)->Terminate(request.exitCode);
        return found != m_running.end();
    });
    m_scheduler.Serve<wire::GetProcessEnd>([](Thread& thread, const auto& request) {
        return thread.Owner().Get<Process>(request.process)->End().value_or(wire::ProcessEnd{});
    });
}

std::shared_ptr<Process> Processes::Start(std::u16string_view path, std::u16string_view commandLine)
{
    const auto location = m_storage.Find(path);
    const UniqueFd file = location ? location->OpenFile(O_RDONLY) : UniqueFd();
    if (!file || m_whenAllHaveGone || m_running.size() >= kMostProcesses || !MayRun(path))
        return nullptr;

    const std::string libraries = takesWindowsLibraries ? m_storage.WindowsLibraryFolder() : std::string();
    auto child = Spawn(file, location->name, ToUtf8(commandLine), libraries);
    if (!child)
        return nullptr;
    const auto process = std::make_shared<Process>(child->id, location->name);
    m_scheduler.AddThread(process, std::move(child->socket));
    m_running.push_back(process);
    m_log.Note(fmt::format("{} started", process->Name()));
    return process;
}

bool Processes::MayRun(std::u16string_view path)
{
    const auto parsed = DevicePath::Parse(path);
    if (trustsCards || !parsed || (parsed->volume != Volume::Card && parsed->volume != Volume::Stick))
        return true;
    if (!std::exchange(m_toldOfCards, true))
        m_log.Note("programs on a card or a stick are not started; `korvel run --trust-cards` allows them");
    return false;
}

void Processes::TerminateAll(Action whenAllHaveGone)
{
    m_whenAllHaveGone = std::move(whenAllHaveGone);
    for (const auto& process : m_running)
        process->Terminate(0);
    if (m_running.empty())
        BuryTheDead();
}

void Processes::KillAll()
{
    m_whenAllHaveGone = {};
    for (const auto& process : m_running)
        process->Kill();
    BuryTheDead(true);
}

void Processes::BuryTheDead(bool wait)
{
    for (const auto& process : std::vector(m_running)) {
        int status = 0;
        if (TEMP_FAILURE_RETRY(waitpid(process->Id(), &status, wait ? 0 : WNOHANG)) != process->Id())
            continue;
        std::erase(m_running, process);
        m_scheduler.EndThreadsOf(*process);
        m_log.Note(fmt::format("{} {}", process->Name(), process->Bury(status)));
    }
    if (m_running.empty() && m_whenAllHaveGone)
        std::exchange(m_whenAllHaveGone, {})();
}

}
