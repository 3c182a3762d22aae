#include "host/kernel/Clock.h"

namespace host {

Clock::Clock(EventLoop& loop, Kind kind) : m_loop(loop), m_kind(kind)
{
    SetRunning(true);
}

Duration Clock::Now() const
{
    if (!m_runningSince)
        return m_counted;
    return m_counted + std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - *m_runningSince);
}

void Clock::SetRunning(bool running)
{
    moving();
    m_counted = Now();
    m_runningSince.reset();
    if (running && !IsManual())
        m_runningSince = std::chrono::steady_clock::now();
    m_wakeUp.reset();
    m_wakeUpAt = Duration::max();
    PlanWakeUp();
    moved();
}

bool Clock::StepTowards(Duration limit)
{
    moving();
    if (m_agenda.empty() || m_agenda.begin()->first > limit) {
        m_counted = limit;
        moved();
        return false;
    }
    m_counted = m_agenda.begin()->first;
    moved();
    m_agenda.begin()->second->Ring();
    return true;
}

void Clock::RingDueAlarms()
{
    m_ringing = true;
    for (const Duration now = Now(); !m_agenda.empty() && m_agenda.begin()->first <= now;)
        m_agenda.begin()->second->Ring();
    m_ringing = false;
    m_wakeUpAt = Duration::max();
    PlanWakeUp();
}

// The machine's timer follows the first alarm also when that is cancelled or put off, so that it never wakes the
// host for nothing.
void Clock::PlanWakeUp()
{
    if (!m_runningSince || m_ringing)
        return;
    const Duration first = m_agenda.empty() ? Duration::max() : m_agenda.begin()->first;
    if (first == m_wakeUpAt)
        return;
    m_wakeUpAt = first;
    if (first == Duration::max())
        m_wakeUp.reset();
    else
        m_wakeUp = m_loop.After(first - Now(), [this] { RingDueAlarms(); });
}

void Alarm::After(Duration delay, Action action)
{
    m_period = {};
    m_action = std::move(action);
    Enter(m_clock.Now() + delay);
}

void Alarm::Every(Duration period, Action action)
{
    After(period, std::move(action));
    m_period = period;
}

void Alarm::Cancel()
{
    Remove();
    m_clock.PlanWakeUp();
}

void Alarm::Remove()
{
    if (m_entry)
        m_clock.m_agenda.erase(*m_entry);
    m_entry.reset();
}

void Alarm::Enter(Duration due)
{
    Remove();
    m_entry = m_clock.m_agenda.emplace(due, this);
    m_clock.PlanWakeUp();
}

void Alarm::Ring()
{
    const Duration next = (*m_entry)->first + m_period;
    Remove();
    if (m_period > Duration::zero())
        Enter(next > m_clock.Now() ? next : m_clock.Now() + m_period);
    // A copy, because the action may set this alarm anew or destroy it.
    const Action action = m_action;
    action();
}

}
