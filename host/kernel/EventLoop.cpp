#include "host/kernel/EventLoop.h"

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

}

struct EventLoop::Context {
    asio::io_context io{1};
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
    auto timer = std::make_shared<asio::steady_timer>(m_context->io, delay);
    timer->async_wait([alive = std::weak_ptr(timer), action = std::move(action)](const asio::error_code& error) {
        if (!error && !alive.expired())
            action();
    });
    return timer;
}

}
