#include "host/kernel/Thread.h"

namespace host {

Thread::Thread(std::shared_ptr<Process> process, UniqueFd socket, Clock& clock)
    : m_process(std::move(process)), m_socket(std::move(socket)), m_timeOut(clock)
{
}

bool Thread::IsIdle() const
{
    const auto* page = m_sleepPage.As<wire::SleepPage>();
    return IsWaiting() || (page && page->asleep[m_slot] != 0);
}

void Thread::Place(SharedMemory sleepPage, std::size_t slot)
{
    m_sleepPage = std::move(sleepPage);
    m_slot = slot;
}

void Thread::Reply(const wire::AnyReply& reply)
{
    // The socket never blocks: a program that does not read its replies only harms itself.
    if (!wire::SendPacket(m_socket, wire::Encode(reply), std::exchange(m_attachment, {})))
        m_process->Kill();
}

void Thread::Wait(Waiting<wire::AnyReply> waiting)
{
    const std::uint32_t milliseconds = waiting.milliseconds;
    m_waiting = std::move(waiting);
    m_timeIsUp = milliseconds == 0;
    if (!Retry() && milliseconds != wire::kForever)
        m_timeOut.After(Milliseconds(milliseconds), [this] { m_timeIsUp = true; });
}

bool Thread::Retry()
{
    if (!m_waiting || m_process->IsDying())
        return false;
    const bool stopped = stopRequested && m_waiting->stoppable;
    auto reply = stopped ? std::nullopt : m_waiting->attempt();
    if (!reply && (stopped || m_timeIsUp))
        reply = m_waiting->giveUp();
    if (!reply)
        return false;
    m_timeOut.Cancel();
    m_waiting.reset();
    Reply(*reply);
    return true;
}

void Thread::End()
{
    m_timeOut.Cancel();
    m_waiting.reset();
    requests.reset();
    m_socket = {};
    if (auto* page = m_sleepPage.As<wire::SleepPage>())
        page->asleep[m_slot] = 0; // for the thread that takes the slot next
    m_sleepPage = {};
}

}
