#include "host/kernel/EventLoop.h"

#include <map>
#include <optional>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

namespace host {
namespace {

struct DescriptorWatch {
    asio::posix::stream_descriptor descriptor;
    asio::posix::descriptor_base::wait_type type;
    std::shared_ptr<Action> action;

    ~DescriptorWatch() { descriptor.release(); }
    void Wait(auto handler) { descriptor.async_wait(type, std::move(handler)); }
};

struct SignalWatch {
    asio::signal_set signals;
    std::shared_ptr<Action> action;

    void Wait(auto handler) { signals.async_wait(std::move(handler)); }
};

// The action may drop its own subscription, so it is held apart while it runs.
template <class Source>
void KeepWaiting(const std::weak_ptr<Source>& source)
{
    if (const auto alive = source.lock())
        alive->Wait([source](const asio::error_code& error, auto...) {
            if (error || source.expired())
                return;
            const auto action = source.lock()->action;
            (*action)();
            KeepWaiting(source);
        });
}

// Every delay waits on one timer of asio's, set to the first of them. asio sets the machine's timer again when a
// wait that comes first is added, but not when one is cancelled: a delay that was cancelled or put off would still
// wake the loop, for nothing. So the one timer follows the first delay whenever that changes, and while none is
// left it is set far off.
class Delays {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit Delays(asio::io_context& io) : m_timer(io) {}
    Delays(const Delays&) = delete;
    Delays& operator=(const Delays&) = delete;

    // A subscription that outlives the loop then only lets go of its action.
    ~Delays()
    {
        for (const auto& [at, entry] : m_agenda)
            entry->where.reset();
    }

    EventLoop::Subscription Add(Time at, Action action)
    {
        const std::shared_ptr<Entry> entry(new Entry{std::move(action), {}}, [this](Entry* gone) {
            if (gone->where)
                Remove(*gone->where);
            delete gone;
        });
        entry->where = m_agenda.emplace(at, entry.get());
        Follow();
        return entry;
    }

private:
    struct Entry;
    using Agenda = std::multimap<Time, Entry*>;
    struct Entry {
        Action action;
        std::optional<Agenda::iterator> where; // while it waits
    };

    static constexpr std::chrono::hours kFarOff{24};

    void Remove(Agenda::iterator entry)
    {
        m_agenda.erase(entry);
        Follow();
    }

    void Follow()
    {
        if (m_ringing)
            return;
        const Time first = m_agenda.empty() ? std::chrono::steady_clock::now() + kFarOff : m_agenda.begin()->first;
        if (m_set && (m_agenda.empty() ? m_setFor > first - kFarOff / 2 : m_setFor == first))
            return;
        m_set = true;
        m_setFor = first;
        m_timer.expires_at(first);
        m_timer.async_wait([this](const asio::error_code& error) {
            if (error)
                return;
            m_set = false;
            Ring();
        });
    }

    // An action may add delays, or drop its own subscription or another's, so each is taken out before it runs.
    void Ring()
    {
        m_ringing = true;
        for (const Time now = std::chrono::steady_clock::now(); !m_agenda.empty() && m_agenda.begin()->first <= now;) {
            Entry& entry = *m_agenda.begin()->second;
            m_agenda.erase(m_agenda.begin());
            entry.where.reset();
            const Action action = entry.action;
            action();
        }
        m_ringing = false;
        Follow();
    }

    asio::steady_timer m_timer;
    Agenda m_agenda;
    bool m_set = false;
    Time m_setFor{};
    bool m_ringing = false;
};

}

struct EventLoop::Context {
    asio::io_context io{1};
    Delays delays{io};
};

EventLoop::EventLoop() : m_context(std::make_unique<Context>()) {}

EventLoop::~EventLoop() = default;

void EventLoop::Run()
{
    const auto keepRunning = asio::make_work_guard(m_context->io);
    while (m_context->io.run_one())
        afterEachEvent();
    m_context->io.restart();
}

void EventLoop::Stop()
{
    m_context->io.stop();
}

void EventLoop::Post(Action action)
{
    asio::post(m_context->io, std::move(action));
}

EventLoop::Subscription EventLoop::Watch(int fd, Action action, Ready ready)
{
    using Base = asio::posix::descriptor_base;
    const std::shared_ptr<DescriptorWatch> watch(new DescriptorWatch{
        asio::posix::stream_descriptor(m_context->io, fd), ready == Ready::ToRead ? Base::wait_read : Base::wait_write,
        std::make_shared<Action>(std::move(action))});
    KeepWaiting(std::weak_ptr(watch));
    return watch;
}

EventLoop::Subscription EventLoop::OnSignal(int number, Action action)
{
    const std::shared_ptr<SignalWatch> watch(
        new SignalWatch{asio::signal_set(m_context->io, number), std::make_shared<Action>(std::move(action))});
    KeepWaiting(std::weak_ptr(watch));
    return watch;
}

EventLoop::Subscription EventLoop::After(std::chrono::microseconds delay, Action action)
{
    return m_context->delays.Add(std::chrono::steady_clock::now() + delay, std::move(action));
}

}
