#include "flick/ListPosition.h"

namespace flick {
namespace {

constexpr CRect kTrack = Box(450, 42, 10, 172);

}

std::optional<CRect> ListPosition::Thumb() const
{
    if (count <= kRows)
        return std::nullopt;
    const int height = std::max(kTrack.Height() * kRows / count, 2 * kThumbCap + 1);
    const int travel = kTrack.Height() - height;
    return Box(kTrack.left, kTrack.top + selected * travel / (count - 1), kTrack.Width(), height);
}

void ListPosition::PageTowards(int y)
{
    const auto thumb = Thumb();
    if (!thumb)
        return;
    if (y < thumb->CenterPoint().y) {
        start = std::max(start - kRows, 0);
        selected = std::max(selected - kRows, 0);
    } else {
        start += start + kRows < count ? kRows : 0;
        selected = std::min(selected + kRows, count - 1);
    }
}

}
