#include "protocol/Memory.h"

#include <thread>

namespace wire {

// The machine's time is taken before the sequence is looked at again. Had the host begun to stop the clock by
// then, the sequence has changed and the reading is taken anew, so none runs on past the count that it stops at.
std::chrono::microseconds ClockPage::Read() const
{
    using namespace std::chrono;
    for (;;) {
        const std::uint32_t before = sequence;
        if (before % 2 != 0) {
            std::this_thread::yield();
            continue;
        }
        const microseconds counted(ticks);
        const std::int64_t from = since;
        const nanoseconds passed =
            from < 0 ? nanoseconds::zero() : steady_clock::now().time_since_epoch() - nanoseconds(from);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (sequence == before)
            return counted + floor<microseconds>(passed);
    }
}

}
