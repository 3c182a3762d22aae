#pragma once

#include "host/kernel/EventLoop.h"
#include "host/kernel/Signal.h"

#include <map>
#include <optional>

namespace host {

using Duration = std::chrono::microseconds;
using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Alarm;

// The device's one clock. A real one follows the machine's; a manual one moves only when it is stepped.
// Either stands still while the device is suspended.
class Clock {
public:
    enum class Kind { Real, Manual };

    Clock(EventLoop& loop, Kind kind);

    bool IsManual() const { return m_kind == Kind::Manual; }
    Duration Now() const;
    void SetRunning(bool running);

    // Now() is the time counted until then, and from then on the machine's time as it passes, while it runs.
    Duration Counted() const { return m_counted; }
    std::optional<std::chrono::steady_clock::time_point> RunningSince() const { return m_runningSince; }
    // Other than by passing. `moving` comes first, before it takes the time at which it stops or steps, so that a
    // copy of it can be marked as changing for as long as it does.
    Signal<> moving;
    Signal<> moved;

    // Moves a manual clock to its next alarm and rings it. False, and at the limit, when none lies before that.
    bool StepTowards(Duration limit);

private:
    friend class Alarm;
    using Agenda = std::multimap<Duration, Alarm*>;

    void RingDueAlarms();
    void PlanWakeUp();

    EventLoop& m_loop;
    Kind m_kind;
    Duration m_counted{};
    std::optional<std::chrono::steady_clock::time_point> m_runningSince;
    Agenda m_agenda;
    EventLoop::Subscription m_wakeUp;
    Duration m_wakeUpAt = Duration::max();
    bool m_ringing = false;
};

// Runs an action after some device time. Setting it again, or destroying it, cancels what was set.
class Alarm {
public:
    explicit Alarm(Clock& clock) : m_clock(clock) {}
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm() { Remove(); }

    void After(Duration delay, Action action);
    void Every(Duration period, Action action);
    void Cancel();
    bool IsSet() const { return m_entry.has_value(); }

private:
    friend class Clock;

    void Enter(Duration due);
    void Remove();
    void Ring();

    Clock& m_clock;
    std::optional<Clock::Agenda::iterator> m_entry;
    Duration m_period{};
    Action m_action;
};

}
