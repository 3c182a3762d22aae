#include "host/kernel/Kernel.h"

#include "base/Unicode.h"
#include "protocol/Messages.h"

namespace host {
namespace {

constexpr auto kInitKey = u"HKLM\\Init";
constexpr std::int64_t kMegabyte = 1 << 20;

// Each run of the host numbers its windows in a range of its own.
wire::WindowId FirstWindowId(Registry& registry)
{
    constexpr std::uint32_t kRanges = 2000;
    const std::uint32_t run = registry.GetNumber(kInitKey, u"Runs").value_or(0) % kRanges + 1;
    registry.SetNumber(kInitKey, u"Runs", run);
    return run << 20;
}

}

Kernel::Kernel(EventLoop& loop, const StateFolder& state, Clock::Kind clockKind, int memoryMegabytes)
    : loop(loop), state(state), clock(loop, clockKind), registry(state.RegistryFile()), desktop(FirstWindowId(registry))
{
    registry.Seed(state.RegistrySeeds());
    ServeRegistry();
    scheduler.Serve<wire::Reboot>([this](Thread&, const auto&) { Reboot(); });
    scheduler.Serve<wire::EndStartLock>([this](Thread& thread, const auto&) {
        const bool first = &thread.Owner() == m_firstProgram.lock().get();
        if (!first)
            log.Note(fmt::format("{} may not end the start-up lock", thread.Owner().Name()));
        else if (std::exchange(m_locked, false))
            processes.takesWindowsLibraries = true;
        return first;
    });
    scheduler.Serve<wire::GetFreeMemory>([this, memoryMegabytes](Thread&, const auto&) {
        // The system takes an eighth, and each program a megabyte.
        const std::int64_t free = memoryMegabytes * kMegabyte * 7 / 8 - std::ssize(processes.Running()) * kMegabyte;
        return std::max<std::int64_t>(free, 0);
    });
    storage.changed.Listen([this](Volume volume, bool present) {
        if (volume != Volume::Windows)
            postOffice.Post({HWND_BROADCAST, WM_DEVICECHANGE, present ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE});
    });
}

void Kernel::ServeRegistry()
{
    scheduler.Serve<wire::OpenKey>([this](Thread&, const auto& request) {
        return request.create && !storage.IsFlashFull() ? registry.CreateKey(request.key)
                                                        : registry.HasKey(request.key);
    });
    scheduler.Serve<wire::QueryValue>([this](Thread&, const auto& request) {
        const auto value = registry.Get(request.key, request.name);
        return value ? wire::Data{true, value->bytes, value->type} : wire::Data{};
    });
    scheduler.Serve<wire::SetValue>([this](Thread&, const auto& request) {
        return !storage.IsFlashFull() && registry.Set(request.key, request.name, {request.type, request.bytes});
    });
    scheduler.Serve<wire::DeleteValue>([this](Thread&, const auto& request) {
        return !storage.IsFlashFull() && registry.DeleteValue(request.key, request.name);
    });
    scheduler.Serve<wire::ListSubkeys>([this](Thread&, const auto& request) { return registry.Subkeys(request.key); });
    scheduler.Serve<wire::FlushRegistry>([this](Thread&, const auto&) { return registry.Flush(); });
}

void Kernel::Boot()
{
    log.Note("booting");
    Lock();
    SetSuspended(false);
    state.RebuildWindows();
    storage.Mount(Volume::Windows, state.Windows());
    storage.Mount(Volume::Flash, state.Flash());
    wallClock.RestartTicks();
    reset();
    const auto first = registry.Get(kInitKey, u"Launch");
    m_firstProgram = first ? processes.Start(FromWideBytes(first->bytes), {}) : nullptr;
    if (m_firstProgram.expired())
        log.Note("there is no program to start");
}

void Kernel::Reboot()
{
    Lock();
    processes.TerminateAll([this] { Boot(); });
}

void Kernel::Lock()
{
    m_locked = true;
    processes.takesWindowsLibraries = false;
    m_firstProgram.reset();
}

// Every wait of every program is on the clock, so stopping it stops them all.
void Kernel::SetSuspended(bool suspend)
{
    if (std::exchange(m_suspended, suspend) == suspend)
        return;
    clock.SetRunning(!suspend);
    input.enabled = !suspend;
    suspended(suspend);
    if (!suspend)
        events.NotifyPower(PBT_RESUME);
}

}
