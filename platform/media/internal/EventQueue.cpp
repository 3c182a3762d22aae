#include "platform/media/internal/EventQueue.h"

namespace media {

void EventQueue::SetNotifyWindow(HWND window, UINT message)
{
    const std::lock_guard guard(m_lock);
    m_notification = {window, message};
}

void EventQueue::Post(MediaEvent event)
{
    std::unique_lock guard(m_lock);
    m_events.push_back(event);
    const MSG notification = m_notification;
    guard.unlock();
    if (notification.hwnd)
        PostMessage(notification.hwnd, notification.message);
}

std::optional<MediaEvent> EventQueue::Take()
{
    const std::lock_guard guard(m_lock);
    if (m_events.empty())
        return std::nullopt;
    const MediaEvent event = m_events.front();
    m_events.pop_front();
    return event;
}

void EventQueue::ExpectStreams(std::size_t count)
{
    const std::lock_guard guard(m_lock);
    m_streams = count;
    m_failed = false;
}

void EventQueue::EndOfStream(bool failed)
{
    std::unique_lock guard(m_lock);
    m_failed |= failed;
    if (--m_streams > 0)
        return;
    const MediaEvent event = m_failed ? EC_ERRORABORT : EC_COMPLETE;
    guard.unlock();
    Post(event);
}

void EventQueue::ForgetCompletion()
{
    const std::lock_guard guard(m_lock);
    std::erase_if(m_events, [](MediaEvent event) { return event == EC_COMPLETE || event == EC_ERRORABORT; });
}

}
