#pragma once

#include "host/kernel/Log.h"
#include "host/kernel/Thread.h"

#include <array>
#include <bitset>
#include <map>
#include <memory>

namespace host {

// Hears the requests of all threads, hands each to the part of the device that serves it, and knows when
// every thread is waiting: the moment at which the device has settled.
class Scheduler {
public:
    Scheduler(EventLoop& loop, Clock& clock, Log& log);

    // The handler takes (Thread&, const Request&) and returns the request's Reply, nothing for wire::Done or
    // wire::Unanswered, or a Waiting<Reply>. When it throws, the program is dropped.
    template <class Request, class Handler>
    void Serve(Handler handler);

    std::shared_ptr<Thread> AddThread(std::shared_ptr<Process> process, UniqueFd socket);
    void EndThreadsOf(const Process& process);

    // Takes a request as if it had arrived on the thread's socket. True when it gets no reply, and the program
    // stands.
    bool Dispatch(Thread& thread, ByteView packet);

    bool IsSettled() const;

    // Threads that run for longer than the patience are taken for stuck, and are not waited for until
    // they are heard from again.
    void WhenSettled(Action action);
    Milliseconds patience;

    Signal<Thread&> threadEnded;

private:
    void ServeThreadRequests();
    void Receive(Thread& thread);
    void EndThread(Thread& thread);
    void Review();
    void CheckPatience();
    void PlaceInSleepPage(Thread& thread);

    // Of each process with threads: its wire::SleepPage, and which of the slots its threads hold.
    struct SleepPage {
        UniqueFd memory;
        SharedMemory mapping;
        std::bitset<wire::SleepPage::kSlots> taken;
    };

    EventLoop& m_loop;
    Clock& m_clock;
    Log& m_log;
    std::array<std::function<void(Thread&, const wire::AnyRequest&)>, std::variant_size_v<wire::AnyRequest>> m_handlers;
    std::array<bool, std::variant_size_v<wire::AnyRequest>> m_unanswered{};
    std::vector<std::shared_ptr<Thread>> m_threads;
    std::map<const Process*, SleepPage> m_sleepPages;
    std::unique_ptr<wire::PacketBuffer> m_received = std::make_unique<wire::PacketBuffer>();
    Action m_whenSettled;
    std::chrono::steady_clock::time_point m_settlingSince;
    EventLoop::Subscription m_patienceTimer;
};

template <class Request, class Handler>
void Scheduler::Serve(Handler handler)
{
    using Reply = typename Request::Reply;
    using Result = std::invoke_result_t<Handler, Thread&, const Request&>;
    const std::size_t index = wire::AnyRequest(Request{}).index();
    m_unanswered[index] = std::is_same_v<Reply, wire::Unanswered>;
    m_handlers[index] = [handler](Thread& thread, const wire::AnyRequest& any) {
        const auto& request = std::get<Request>(any);
        if constexpr (std::is_same_v<Reply, wire::Unanswered>) {
            handler(thread, request);
        } else if constexpr (std::is_void_v<Result>) {
            static_assert(std::is_same_v<Reply, wire::Done>);
            handler(thread, request);
            thread.Reply(wire::Done{});
        } else if constexpr (std::is_same_v<Result, Waiting<Reply>>) {
            Result waiting = handler(thread, request);
            thread.Wait(
                {std::move(waiting.attempt), waiting.milliseconds, std::move(waiting.giveUp), waiting.stoppable});
        } else {
            thread.Reply(Reply{handler(thread, request)});
        }
    };
}

}
