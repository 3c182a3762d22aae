#pragma once

#include "base/Geometry.h"

#include <pixman.h>
#include <utility>

namespace host {

// A set of pixels.
class Region {
public:
    Region(const Rect& rect = {})
    {
        const Rect area = rect.IsEmpty() ? Rect{} : rect;
        pixman_region32_init_rect(&m_region, area.left, area.top, area.Width(), area.Height());
    }
    Region(const Region& other) : Region() { pixman_region32_copy(&m_region, other.Native()); }
    Region& operator=(Region other)
    {
        std::swap(m_region, other.m_region);
        return *this;
    }
    ~Region() { pixman_region32_fini(&m_region); }

    bool IsEmpty() const { return !pixman_region32_not_empty(Native()); }
    bool Contains(Point point) const { return pixman_region32_contains_point(Native(), point.x, point.y, nullptr); }
    pixman_region32_t* Native() const { return &m_region; }

    Region operator|(const Region& other) const { return Combine(pixman_region32_union, other); }
    Region operator&(const Region& other) const { return Combine(pixman_region32_intersect, other); }
    Region operator-(const Region& other) const { return Combine(pixman_region32_subtract, other); }

    Region Moved(Point by) const
    {
        Region moved = *this;
        pixman_region32_translate(&moved.m_region, by.x, by.y);
        return moved;
    }

private:
    Region Combine(auto operation, const Region& other) const
    {
        Region result;
        operation(&result.m_region, Native(), other.Native());
        return result;
    }

    mutable pixman_region32_t m_region{};
};

}
