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

std::optional<std::chrono::steady_clock::time_point> ClockPage::MachineTimeAt(std::chrono::microseconds count) const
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
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (sequence != before)
            continue;
        if (from < 0)
            return std::nullopt;
        return steady_clock::time_point(duration_cast<steady_clock::duration>(nanoseconds(from) + (count - counted)));
    }
}

// The count as the host last said it goes on, read whole.
SoundRing::Count SoundRing::Read() const
{
    for (;;) {
        const std::uint32_t before = sequence;
        if (before % 2 != 0) {
            std::this_thread::yield();
            continue;
        }
        const Count count{played, countedAt, passesFrom, written};
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (sequence == before)
            return count;
    }
}

std::uint64_t SoundRing::PlayedAt(std::int64_t now, bool looped) const
{
    const Count count = Read();
    if (count.passesFrom == kStands)
        return count.played;
    const auto passed =
        static_cast<std::uint64_t>(std::max<std::int64_t>(0, now - std::max(count.passesFrom, count.countedAt)));
    return looped ? count.played + passed : std::max(count.played, std::min(count.played + passed, count.written));
}

std::optional<std::int64_t> SoundRing::FrameAt(std::uint64_t target, bool looped) const
{
    const Count count = Read();
    if (count.passesFrom == kStands || (!looped && target > count.written))
        return std::nullopt;
    const std::uint64_t more = target > count.played ? target - count.played : 0;
    return std::max(count.passesFrom, count.countedAt) + static_cast<std::int64_t>(more);
}

}
