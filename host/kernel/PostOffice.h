#pragma once

#include "host/kernel/Desktop.h"
#include "host/kernel/Scheduler.h"

#include <deque>
#include <set>

namespace host {

// Every thread's message queue. A thread gets sent messages first, then posted ones, the request to quit,
// paints, and last timers.
class PostOffice {
public:
    struct Sending {
        wire::Message message;
        std::optional<std::int64_t> result;
    };

    PostOffice(Scheduler& scheduler, Clock& clock, Desktop& desktop);

    bool Post(const wire::Message& message);

    // The result is 0 at once without such a window, and as soon as its thread ends.
    std::shared_ptr<Sending> Send(const wire::Message& message);

    std::uint32_t Register(const std::u16string& name);

    // Whether a paint was due before.
    bool SetPaintDue(const Window& window, bool due);
    void SetTimer(const Window& window, std::uint32_t id, std::uint32_t milliseconds);

private:
    using TimerId = std::pair<wire::WindowId, std::uint32_t>;

    struct Mailbox {
        std::deque<std::shared_ptr<Sending>> incoming;
        std::vector<std::shared_ptr<Sending>> serving;
        std::vector<std::shared_ptr<Sending>> awaited;
        std::deque<wire::Message> posted;
        std::optional<std::int32_t> quit;
        std::set<wire::WindowId> paints;
        std::map<TimerId, Alarm> timers;
        std::deque<TimerId> dueTimers;

        std::optional<wire::Delivery> TakeSent();
        std::optional<wire::Delivery> TakeResult();
        std::optional<wire::Message> TakeQueued();
    };

    void ServeRequests(Scheduler& scheduler);
    Waiting<wire::Delivery> Next(Mailbox& mailbox, wire::NextMessage::Until until);
    void Close(const Thread& thread);
    void Forget(const Window& window);

    Clock& m_clock;
    Desktop& m_desktop;
    std::map<const Thread*, Mailbox> m_mailboxes;
    std::map<std::u16string, std::uint32_t> m_registered;
};

}
