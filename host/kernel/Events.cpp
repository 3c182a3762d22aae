#include "host/kernel/Events.h"

namespace host {

void Event::Set()
{
    m_signalled = true;
    whenSet();
}

Events::Events(Scheduler& scheduler)
{
    scheduler.Serve<wire::OpenEvent>([this](Thread& thread, const auto& request) {
        const auto event = request.create ? Create(request.name, request.manualReset) : Find(request.name);
        return event ? thread.Owner().Hold(event) : 0;
    });
    scheduler.Serve<wire::SignalEvent>([](Thread& thread, const wire::SignalEvent& request) {
        const auto event = thread.Owner().Get<Event>(request.event);
        request.signalled ? event->Set() : event->Reset();
    });
    scheduler.Serve<wire::SetEventData>(
        [](Thread& thread, const auto& request) { thread.Owner().Get<Event>(request.event)->data = request.data; });
    ServeQueues(scheduler);
}

void Events::ServeQueues(Scheduler& scheduler)
{
    scheduler.Serve<wire::OpenPowerQueue>([this](Thread& thread, const auto& request) {
        const auto queue = std::make_shared<Queue>();
        queue->capacity = request.capacity;
        std::erase_if(m_powerQueues, [](const auto& other) { return other.expired(); });
        m_powerQueues.push_back(queue);
        return thread.Owner().Hold(queue);
    });
    scheduler.Serve<wire::ReadQueue>([](Thread& thread, const wire::ReadQueue& request) {
        const auto take = [queue = thread.Owner().Get<Queue>(request.queue)]() -> std::optional<wire::Data> {
            if (queue->messages.empty())
                return std::nullopt;
            wire::Data message{true, std::move(queue->messages.front())};
            queue->messages.pop_front();
            return message;
        };
        return Waiting<wire::Data>{take, request.milliseconds};
    });
}

std::shared_ptr<Event> Events::Create(const std::u16string& name, bool manualReset)
{
    if (auto existing = Find(name))
        return existing;
    auto event = std::make_shared<Event>(manualReset);
    std::erase_if(m_named, [](const auto& entry) { return entry.second.expired(); });
    if (!name.empty())
        m_named[name] = event;
    return event;
}

std::shared_ptr<Event> Events::Find(const std::u16string& name) const
{
    const auto found = m_named.find(name);
    return found == m_named.end() ? nullptr : found->second.lock();
}

void Events::NotifyPower(std::uint32_t kind)
{
    // The kind, flags, and the length and text of a state name that is always empty here.
    const std::array<std::uint32_t, 4> notification{kind};
    for (const auto& listener : m_powerQueues)
        if (const auto queue = listener.lock(); queue && queue->messages.size() < queue->capacity)
            queue->messages.push_back(BytesOf(notification));
}

}
