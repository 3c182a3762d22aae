#include "host/kernel/PostOffice.h"

#include "base/Unicode.h"
#include "protocol/Messages.h"

namespace host {
namespace {

using Kind = wire::Delivery::Kind;
using Until = wire::NextMessage::Until;

constexpr std::size_t kLongestQueue = 10000;
constexpr std::size_t kMostTimers = 256; // of one thread
constexpr std::size_t kDeepestSending = 1000;
constexpr std::size_t kLongestName = 255;
constexpr std::uint32_t kFirstRegistered = 0xC000;
constexpr std::uint32_t kMostRegistered = 0x4000;

template <class Queue>
auto TakeFront(Queue& queue)
{
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}

PostOffice::PostOffice(Scheduler& scheduler, Clock& clock, Desktop& desktop) : m_clock(clock), m_desktop(desktop)
{
    desktop.notice.Listen([this](const wire::Message& message) { Post(message); });
    desktop.paintDue.Listen([this](Window& window) { SetPaintDue(window, true); });
    desktop.destroyed.Listen([this](Window& window) { Forget(window); });
    scheduler.threadEnded.Listen([this](Thread& thread) { Close(thread); });
    ServeRequests(scheduler);
}

void PostOffice::ServeRequests(Scheduler& scheduler)
{
    scheduler.Serve<wire::RegisterMessage>([this](Thread&, const auto& request) { return Register(request.name); });
    scheduler.Serve<wire::PostMessage>([this](Thread&, const auto& request) { return Post(request.message); });
    scheduler.Serve<wire::PostQuit>(
        [this](Thread& thread, const auto& request) { m_mailboxes[&thread].quit = request.exitCode; });
    scheduler.Serve<wire::SendMessage>([this](Thread& thread, const auto& request) {
        Mailbox& mailbox = m_mailboxes[&thread];
        if (mailbox.awaited.size() >= kDeepestSending)
            throw Refusal("its messages send each other without end");
        mailbox.awaited.push_back(Send(request.message));
        return Next(mailbox, Until::Result);
    });
    scheduler.Serve<wire::NextMessage>([this](Thread& thread, const wire::NextMessage& request) {
        Mailbox& mailbox = m_mailboxes[&thread];
        if ((request.answers && mailbox.serving.empty()) || (request.until == Until::Result && mailbox.awaited.empty()))
            throw Refusal("it answers or awaits a message that was never sent");
        if (request.answers) {
            mailbox.serving.back()->result = request.answer;
            mailbox.serving.pop_back();
        }
        return Next(mailbox, request.until);
    });
}

bool PostOffice::Post(const wire::Message& message)
{
    if (message.window == HWND_BROADCAST) {
        for (const Window* window : m_desktop.TopLevelWindows())
            Post({window->id, message.number, message.wParam, message.lParam});
        return true;
    }
    const Window* window = m_desktop.Find(message.window);
    if (!window || m_mailboxes[window->thread].posted.size() >= kLongestQueue)
        return false;
    m_mailboxes[window->thread].posted.push_back(message);
    return true;
}

std::shared_ptr<PostOffice::Sending> PostOffice::Send(const wire::Message& message)
{
    auto sending = std::make_shared<Sending>(Sending{message});
    const Window* window = m_desktop.Find(message.window);
    if (window && m_mailboxes[window->thread].incoming.size() < kLongestQueue)
        m_mailboxes[window->thread].incoming.push_back(sending);
    else
        sending->result = 0;
    return sending;
}

std::uint32_t PostOffice::Register(const std::u16string& name)
{
    if (name.size() > kLongestName || (m_registered.size() >= kMostRegistered && !m_registered.contains(ToLower(name))))
        return 0;
    return m_registered.emplace(ToLower(name), kFirstRegistered + m_registered.size()).first->second;
}

bool PostOffice::SetPaintDue(const Window& window, bool due)
{
    auto& paints = m_mailboxes[window.thread].paints;
    const bool wasDue = paints.erase(window.id) != 0;
    if (due && window.IsShown())
        paints.insert(window.id);
    return wasDue;
}

void PostOffice::SetTimer(const Window& window, std::uint32_t id, std::uint32_t milliseconds)
{
    const TimerId timer{window.id, id};
    auto& timers = m_mailboxes[window.thread].timers;
    auto& due = m_mailboxes[window.thread].dueTimers;
    std::erase(due, timer);
    timers.erase(timer);
    if (milliseconds == wire::kForever)
        return;
    if (timers.size() >= kMostTimers)
        throw Refusal("it sets too many timers");
    timers.try_emplace(timer, m_clock).first->second.Every(Milliseconds(std::max(milliseconds, 1U)), [&due, timer] {
        if (std::ranges::find(due, timer) == due.end())
            due.push_back(timer);
    });
}

Waiting<wire::Delivery> PostOffice::Next(Mailbox& mailbox, Until until)
{
    const auto attempt = [&mailbox, until]() -> std::optional<wire::Delivery> {
        if (const auto sent = mailbox.TakeSent())
            return sent;
        if (until == Until::Result)
            return mailbox.TakeResult();
        if (const auto queued = mailbox.TakeQueued())
            return wire::Delivery{Kind::Posted, *queued};
        return std::nullopt;
    };
    const auto giveUp = [&mailbox, until] {
        if (until == Until::Result)
            mailbox.awaited.pop_back();
        return wire::Delivery{};
    };
    return {attempt, wire::kForever, giveUp};
}

std::optional<wire::Delivery> PostOffice::Mailbox::TakeSent()
{
    if (incoming.empty())
        return std::nullopt;
    serving.push_back(TakeFront(incoming));
    return wire::Delivery{Kind::Sent, serving.back()->message};
}

std::optional<wire::Delivery> PostOffice::Mailbox::TakeResult()
{
    const auto result = awaited.back()->result;
    if (!result)
        return std::nullopt;
    awaited.pop_back();
    return wire::Delivery{Kind::Result, {}, *result};
}

std::optional<wire::Message> PostOffice::Mailbox::TakeQueued()
{
    if (!posted.empty())
        return TakeFront(posted);
    if (const auto code = std::exchange(quit, std::nullopt))
        return wire::Message{0, WM_QUIT, static_cast<std::uint64_t>(*code)};
    if (!paints.empty())
        return wire::Message{paints.extract(paints.begin()).value(), WM_PAINT};
    if (dueTimers.empty())
        return std::nullopt;
    const auto [window, id] = TakeFront(dueTimers);
    return wire::Message{window, WM_TIMER, id};
}

void PostOffice::Close(const Thread& thread)
{
    m_desktop.DestroyWindowsOf(thread);
    const Mailbox& mailbox = m_mailboxes[&thread];
    for (const auto& sending : mailbox.incoming)
        sending->result = 0;
    for (const auto& sending : mailbox.serving)
        sending->result = 0;
    m_mailboxes.erase(&thread);
}

void PostOffice::Forget(const Window& window)
{
    Mailbox& mailbox = m_mailboxes[window.thread];
    std::erase_if(mailbox.timers, [&](const auto& timer) { return timer.first.first == window.id; });
    mailbox.paints.erase(window.id);
}

}
