#pragma once

#include "host/kernel/Scheduler.h"

#include <deque>

namespace host {

class Event : public Object {
public:
    explicit Event(bool manualReset) : m_manualReset(manualReset) {}

    void Set();
    void Reset() { m_signalled = false; }
    bool TakeSignal() override { return m_manualReset ? m_signalled : std::exchange(m_signalled, false); }

    std::uint32_t data = 0;

    // For a driver of the board that waits on the event; it calls TakeSignal as a thread's wait would.
    Signal<> whenSet;

private:
    bool m_manualReset;
    bool m_signalled = false;
};

// Events, named or not, and the message queues that receive power notifications.
class Events {
public:
    explicit Events(Scheduler& scheduler);

    // A named event lives for as long as anyone holds it.
    std::shared_ptr<Event> Create(const std::u16string& name, bool manualReset = false);
    std::shared_ptr<Event> Find(const std::u16string& name) const;

    void NotifyPower(std::uint32_t kind);

private:
    struct Queue : Object {
        std::size_t capacity = 0;
        std::deque<Bytes> messages;
    };

    void ServeQueues(Scheduler& scheduler);

    std::map<std::u16string, std::weak_ptr<Event>> m_named;
    std::vector<std::weak_ptr<Queue>> m_powerQueues;
};

}
