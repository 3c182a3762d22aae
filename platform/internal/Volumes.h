#pragma once

#include "base/Volume.h"

namespace volumes {

// One stay of a volume in the device. A card that is pulled and put back is another.
struct Mount {
    Volume volume = {};
    std::uint32_t number = 0;

    bool IsPresent() const;
    bool HasRoom() const;
};

struct Place : Location {
    Mount mount;
};

std::optional<Place> Find(std::u16string_view path);

}
