#include "host/kernel/Scheduler.h"

#include "base/Unicode.h"
#include "host/kernel/Spawn.h"

#include <algorithm>

namespace host {

Scheduler::Scheduler(EventLoop& loop, Clock& clock, Log& log)
    : patience(clock.IsManual() ? 60s : 1s), m_loop(loop), m_clock(clock), m_log(log)
{
    loop.afterEachEvent.Listen([this] { Review(); });
    ServeThreadRequests();
}

void Scheduler::ServeThreadRequests()
{
    Serve<wire::Sleep>([](Thread& thread, const auto& request) {
        return Waiting<wire::Number>{.milliseconds = request.milliseconds,
                                     .giveUp = [&thread] { return wire::Number{!thread.stopRequested}; }};
    });
    Serve<wire::StartThread>([this](Thread& thread, const auto&) {
        Process& process = thread.Owner();
        if (std::ranges::count_if(m_threads, [&](const auto& other) { return &other->Owner() == &process; }) >=
            static_cast<long>(wire::SleepPage::kSlots))
            throw Refusal("it runs too many threads");
        auto [hostEnd, programEnd] = ThreadSockets();
        thread.Attach(std::move(programEnd));
        return process.Hold(AddThread(process.shared_from_this(), std::move(hostEnd)));
    });
    Serve<wire::StopThread>(
        [](Thread& thread, const auto& request) { thread.Owner().Get<Thread>(request.thread)->stopRequested = true; });
    m_handlers[wire::AnyRequest(wire::EndThread{}).index()] = [this](Thread& thread, const auto&) {
        thread.Reply(wire::Done{});
        EndThread(thread);
    };
    Serve<wire::OpenSleepPage>([this](Thread& thread, const auto&) {
        thread.Attach(m_sleepPages.at(&thread.Owner()).memory.Duplicate());
        return wire::Number{static_cast<std::uint32_t>(thread.Slot())};
    });
    Serve<wire::Wait>([](Thread& thread, const auto& request) {
        auto waiting = WaitUntil([object = thread.Owner().Get<Object>(request.object)] { return object->TakeSignal(); },
                                 request.milliseconds);
        waiting.stoppable = request.stoppable;
        return waiting;
    });
    Serve<wire::CloseHandle>([](Thread& thread, const auto& request) { thread.Owner().Close(request.object); });
    Serve<wire::DebugText>([this](Thread&, const auto& request) { m_log.Print(ToUtf8(request.text)); });
}

std::shared_ptr<Thread> Scheduler::AddThread(std::shared_ptr<Process> process, UniqueFd socket)
{
    auto thread = std::make_shared<Thread>(std::move(process), std::move(socket), m_clock);
    PlaceInSleepPage(*thread);
    thread->requests =
        m_loop.Watch(thread->Socket().Get(), [this, weak = std::weak_ptr(thread)] { Receive(*weak.lock()); });
    m_threads.push_back(thread);
    return thread;
}

void Scheduler::EndThreadsOf(const Process& process)
{
    for (const auto& thread : std::vector(m_threads))
        if (&thread->Owner() == &process)
            EndThread(*thread);
}

void Scheduler::PlaceInSleepPage(Thread& thread)
{
    SleepPage& page = m_sleepPages[&thread.Owner()];
    if (!page.memory) {
        page.memory = SharedMemory::Create("sleep page", sizeof(wire::SleepPage));
        page.mapping = SharedMemory(page.memory, sizeof(wire::SleepPage));
    }
    std::size_t slot = 0;
    while (page.taken.test(slot)) // StartThread keeps the count within the slots
        ++slot;
    page.taken.set(slot);
    thread.Place(page.mapping, slot);
}

void Scheduler::EndThread(Thread& thread)
{
    if (const auto page = m_sleepPages.find(&thread.Owner()); page != m_sleepPages.end()) {
        page->second.taken.reset(thread.Slot());
        if (page->second.taken.none())
            m_sleepPages.erase(page);
    }
    thread.End();
    threadEnded(thread);
    std::erase_if(m_threads, [&](const auto& other) { return other.get() == &thread; });
}

// A program tells what it drew as it next waits, so the request that follows a packet without a reply is most
// often there already: it is taken in the same event, and the device settles once rather than twice.
void Scheduler::Receive(Thread& thread)
{
    for (auto wait = wire::WaitForPacket::Yes;; wait = wire::WaitForPacket::No) {
        errno = 0;
        const ByteView packet = wire::ReceivePacket(thread.Socket(), *m_received, nullptr, wait);
        if (packet.empty() || thread.Owner().IsDying())
            break;
        if (!Dispatch(thread, packet) || thread.Owner().IsDying())
            return;
    }
    if (errno == EAGAIN)
        return;
    // A thread says when it ends, so a socket that just closes means that the whole process is going.
    thread.Owner().Kill();
    thread.requests.reset();
}

bool Scheduler::Dispatch(Thread& thread, ByteView packet)
try {
    const auto request = wire::DecodeRequest(packet);
    if (!request || thread.IsWaiting() || !m_handlers[request->index()])
        throw Refusal("it sent nonsense");
    thread.stuck = false;
    m_handlers[request->index()](thread, *request);
    return m_unanswered[request->index()];
} catch (const std::exception& error) {
    m_log.Note(fmt::format("{} is dropped: {}", thread.Owner().Name(), error.what()));
    thread.Owner().Kill();
    return false;
}

bool Scheduler::IsSettled() const
{
    return std::ranges::all_of(m_threads, [](const auto& thread) {
        return !thread->Owner().IsDying() && (thread->IsIdle() || thread->stuck);
    });
}

void Scheduler::WhenSettled(Action action)
{
    m_whenSettled = std::move(action);
    m_settlingSince = std::chrono::steady_clock::now();
    if (!m_patienceTimer)
        m_patienceTimer = m_loop.After(100ms, [this] { CheckPatience(); });
}

void Scheduler::Review()
{
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& thread : m_threads)
            changed |= thread->Retry();
        if (!changed && m_whenSettled && IsSettled()) {
            std::exchange(m_whenSettled, {})();
            changed = true;
        }
    }
}

void Scheduler::CheckPatience()
{
    m_patienceTimer = m_whenSettled ? m_loop.After(100ms, [this] { CheckPatience(); }) : nullptr;
    if (!m_whenSettled || std::chrono::steady_clock::now() - m_settlingSince < patience)
        return;
    for (const auto& thread : m_threads) {
        if (!thread->IsIdle() && !std::exchange(thread->stuck, true) && m_clock.IsManual())
            m_log.Note(fmt::format("{} is stuck", thread->Owner().Name()));
    }
}

}
