#pragma once

#include "host/kernel/Signal.h"

#include <chrono>
#include <memory>

namespace host {

using Action = std::function<void()>;

// The whole device runs on this one loop, on one thread, and so needs no locks.
class EventLoop {
public:
    // What was asked for goes on for as long as this is kept.
    using Subscription = std::shared_ptr<void>;
    enum class Ready { ToRead, ToWrite };

    EventLoop();
    ~EventLoop();

    void Run();
    void Stop();

    // The one call that other threads may make.
    void Post(Action action);

    // The descriptor becomes non-blocking, and must outlive the subscription.
    [[nodiscard]] Subscription Watch(int fd, Action action, Ready ready = Ready::ToRead);
    [[nodiscard]] Subscription OnSignal(int number, Action action);

    // By the machine's clock. Whatever belongs to the device uses an Alarm instead.
    [[nodiscard]] Subscription After(std::chrono::microseconds delay, Action action);

    Signal<> afterEachEvent;

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

}
