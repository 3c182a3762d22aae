#pragma once

#include "platform/Messaging.h"
#include "platform/media/FilterGraph.h"

#include <deque>
#include <mutex>

namespace media {

// The graph's events, on their way from its threads to the program.
class EventQueue {
public:
    void SetNotifyWindow(HWND window, UINT message);
    void Post(MediaEvent event);
    std::optional<MediaEvent> Take();

    // The last of that many streams to end posts EC_COMPLETE, or EC_ERRORABORT when one of them failed.
    void ExpectStreams(std::size_t count);
    void EndOfStream(bool failed);

    // An end that the program has not yet seen no longer holds after a stop or a seek.
    void ForgetCompletion();

private:
    std::mutex m_lock;
    MSG m_notification;
    std::deque<MediaEvent> m_events;
    std::size_t m_streams = 0;
    bool m_failed = false;
};

}
