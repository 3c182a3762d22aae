#pragma once

#include <algorithm>

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;

    bool operator==(const Size&) const = default;
};

// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr ::Size Size() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool PtInRectOrOnEdge(Point p) const
    {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr Rect Deflated(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }

    constexpr Rect operator+(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr Rect operator-(Point by) const { return *this + -by; }
    bool operator==(const Rect&) const = default;

    // The part that both cover.
    constexpr Rect operator&(const Rect& other) const
    {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.IsEmpty() ? Rect{} : common;
    }

    // The smallest rectangle that covers both.
    constexpr Rect operator|(const Rect& other) const
    {
        if (IsEmpty() || other.IsEmpty())
            return IsEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

// A rectangle by its position and size.
constexpr Rect Box(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

constexpr Rect Box(Point at, Size size)
{
    return Box(at.x, at.y, size.cx, size.cy);
}

inline constexpr int kScreenWidth = 480;
inline constexpr int kScreenHeight = 272;
inline constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};
