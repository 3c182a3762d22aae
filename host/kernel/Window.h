#pragma once

#include "base/SharedMemory.h"
#include "host/kernel/Region.h"
#include "host/kernel/Thread.h"

namespace host {

struct Window {
    wire::WindowId id = 0;
    Thread* thread = nullptr;
    Window* parent = nullptr;      // the desktop itself for a top-level window
    std::vector<Window*> children; // back to front
    std::u16string className;
    std::u16string caption;

    Rect rect; // within the parent
    std::optional<Region> shape;
    wire::Layer layer = wire::Layer::Normal;
    bool visible = false;
    bool enabled = true;
    wire::WindowId owner = 0; // of a dialog; always an older window, so that no chain of owners is a ring
    wire::WindowId focus = 0; // of a top-level window: the one in it that gets the keys

    SharedMemory surface;
    Rect drawn;       // no pixel outside it was ever drawn
    Region area;      // on the screen: within its ancestors, and empty while any of them is hidden
    Region uncovered; // the part of that which no other window lies over

    bool IsTopLevel() const { return parent && !parent->parent; }
    bool IsShown() const { return visible && (!parent || parent->IsShown()); }
    bool TakesInput() const { return enabled && (!parent || parent->TakesInput()); }
    Point Origin() const { return parent ? parent->Origin() + rect.TopLeft() : Point{}; }
    Window& TopLevel() { return IsTopLevel() ? *this : parent->TopLevel(); }

    // Pixels known to be opaque, within what was drawn, which hide whatever lies beneath them. What is drawn is
    // looked at only when the screen is composed from it, and once however often it was drawn over till then.
    void NoteDrawn(const Rect& rect);
    const Region& Opaque() const;
    mutable Region checkedOpaque;               // as far as it was looked at
    mutable std::vector<Rect> uncheckedDrawing; // since then
};

}
