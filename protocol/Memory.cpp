#include "protocol/Memory.h"

#include <thread>
#include <utility>

namespace wire {
namespace {

// What `read` takes while the host is not writing: taken anew when the sequence was odd, or changed meanwhile.
template <class Read>
auto ReadWhole(const std::atomic<std::uint32_t>& sequence, Read read)
{
    for (;;) {
        const std::uint32_t before = sequence;
        if (before % 2 != 0) {
            std::this_thread::yield();
            continue;
        }
        const auto value = read();
        std::atomic_thread_fence(std::memory_order_seq_cst);
        if (sequence == before)
            return value;
    }
}

}

// The machine's time is taken before the sequence is looked at again. Had the host begun to stop the clock by
// then, the sequence has changed and the reading is taken anew, so none runs on past the count that it stops at.
std::chrono::microseconds ClockPage::Read() const
{
    using namespace std::chrono;
    return ReadWhole(sequence, [this] {
        const microseconds counted(ticks);
        const std::int64_t from = since;
        const nanoseconds passed =
            from < 0 ? nanoseconds::zero() : steady_clock::now().time_since_epoch() - nanoseconds(from);
        return counted + floor<microseconds>(passed);
    });
}

std::optional<std::chrono::steady_clock::time_point> ClockPage::MachineTimeAt(std::chrono::microseconds count) const
{
    using namespace std::chrono;
    const auto [counted, from] = ReadWhole(sequence, [this] { return std::pair(microseconds(ticks), since.load()); });
    if (from < 0)
        return std::nullopt;
    return steady_clock::time_point(duration_cast<steady_clock::duration>(nanoseconds(from) + (count - counted)));
}

std::uint64_t SoundRing::PlayedAt(std::int64_t now, bool looped) const
{
    struct Count {
        std::uint64_t played;
        std::int64_t countedAt;
        std::int64_t passesFrom;
        std::uint64_t written;
    };
    const Count count = ReadWhole(sequence, [this] { return Count{played, countedAt, passesFrom, written}; });
    if (count.passesFrom == kStands)
        return count.played;
    const auto passed =
        static_cast<std::uint64_t>(std::max<std::int64_t>(0, now - std::max(count.passesFrom, count.countedAt)));
    return looped ? count.played + passed : std::max(count.played, std::min(count.played + passed, count.written));
}

}
