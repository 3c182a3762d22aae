#pragma once

#include "base/SharedMemory.h"
#include "host/kernel/Clock.h"
#include "host/kernel/Process.h"
#include "protocol/Memory.h"
#include "protocol/Protocol.h"

namespace host {

// The answer to a request that may have to wait. The attempt is repeated after every event until it yields
// a reply, so nothing has to know who waits for it.
template <class Reply>
struct Waiting {
    std::function<std::optional<Reply>()> attempt = [] { return std::nullopt; };
    std::uint32_t milliseconds = wire::kForever;
    std::function<Reply()> giveUp = [] { return Reply{}; };
    bool stoppable = true;
};

// The usual wait: 1 as soon as the condition holds, 0 when time is up.
inline Waiting<wire::Number> WaitUntil(std::function<bool()> condition, std::uint32_t milliseconds)
{
    return {[condition = std::move(condition)] { return condition() ? std::optional(wire::Number{1}) : std::nullopt; },
            milliseconds};
}

// A thread of a program, as the host knows it: running, or waiting for a reply.
class Thread : public Object {
public:
    Thread(std::shared_ptr<Process> process, UniqueFd socket, Clock& clock);

    Process& Owner() const { return *m_process; }
    const UniqueFd& Socket() const { return m_socket; }
    bool IsWaiting() const { return m_waiting.has_value(); }
    // Waiting for a reply, or asleep on its own.
    bool IsIdle() const;
    bool TakeSignal() override { return !m_socket; }

    // Goes with the next reply.
    void Attach(UniqueFd descriptor) { m_attachment = std::move(descriptor); }
    void Reply(const wire::AnyReply& reply);
    void Wait(Waiting<wire::AnyReply> waiting);

    // Its slot in its process's wire::SleepPage.
    void Place(SharedMemory sleepPage, std::size_t slot);
    std::size_t Slot() const { return m_slot; }

    // True when that ended its wait.
    bool Retry();
    void End();

    EventLoop::Subscription requests;
    bool stopRequested = false;
    bool stuck = false; // it has run for so long that nobody waits for it any more

private:
    std::shared_ptr<Process> m_process;
    UniqueFd m_socket;
    UniqueFd m_attachment;
    std::optional<Waiting<wire::AnyReply>> m_waiting;
    Alarm m_timeOut;
    SharedMemory m_sleepPage;
    std::size_t m_slot = 0;
    bool m_timeIsUp = false;
};

}
