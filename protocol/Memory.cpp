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

std::uint64_t SoundRing::PlayedAt(std::int64_t now, bool looped) const
{
    for (;;) {
        const std::uint32_t before = sequence;
        if (before % 2 != 0) {
            std::this_thread::yield();
            continue;
        }
        const std::uint64_t counted = played;
        const std::int64_t at = countedAt;
        const std::int64_t from = passesFrom;
        const std::uint64_t limit = written;
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (sequence != before)
            continue;
        if (from == kStands)
            return counted;
        const auto passed = static_cast<std::uint64_t>(std::max<std::int64_t>(0, now - std::max(from, at)));
        return looped ? counted + passed : std::max(counted, std::min(counted + passed, limit));
    }
}

}
