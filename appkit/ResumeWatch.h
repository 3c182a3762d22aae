#pragma once

#include "platform/Power.h"
#include "platform/Thread.h"

// Calls back, on a thread of its own, each time the device wakes from suspension.
class CResumeWatch {
public:
    explicit CResumeWatch(std::function<void()> onResume)
        : m_thread([this, onResume = std::move(onResume)] {
              while (const auto notification = m_queue.ReadMsgQueue())
                  if (*notification & PBT_RESUME)
                      onResume();
          })
    {
    }

private:
    CPowerQueue m_queue{5};
    CWinThread m_thread;
};
