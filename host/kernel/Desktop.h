#pragma once

#include "host/kernel/Signal.h"
#include "host/kernel/Window.h"

namespace host {

// All windows: their tree and order, which is in the foreground, and which has the focus.
class Desktop {
public:
    // Ids count up from here; starting each run elsewhere keeps a stored one from naming a new window.
    explicit Desktop(wire::WindowId firstId);

    Window* Find(wire::WindowId id) const;
    const Window& Root() const { return m_root; }
    std::vector<Window*> TopLevelWindows() const; // front first, without overlays
    Window* WindowAt(Point point) const;
    Window* Foreground() const { return Find(m_foreground); }
    Window* Focused() const;

    Window& Create(Thread& thread, Window* parent, wire::Layer layer);
    void Destroy(Window& window);
    void DestroyWindowsOf(const Thread& thread);
    std::size_t CountWindowsOf(const Process& process) const;

    void Move(Window& window, const Rect& rect);
    void Shape(Window& window, const Region& shape);
    void Stack(Window& window, wire::StackWindow::Place place);
    void Show(Window& window, bool visible);
    void Activate(Window& window);
    void SetFocus(Window& window);

    // Its pixels in that rectangle have changed.
    void MarkDrawn(Window& window, const Rect& rect);

    Signal<const wire::Message&> notice;
    Signal<Window&> paintDue;
    Signal<Window&> destroyed;
    Signal<const Region&> damaged;

private:
    std::vector<Window*> DialogsOf(const Window& owner) const; // those that show, back to front
    void Rearrange(Window& window, const Action& change);
    void LayOut(Window& window, const Region& within, Region& covered);
    void Forget(Window& window);
    void PaintAll(Window& window);
    void PassOnActivation(const Window& from);
    void ChangeFocus(const Action& change);

    Window m_root{.rect = kScreen, .visible = true};
    std::map<wire::WindowId, std::unique_ptr<Window>> m_windows;
    wire::WindowId m_nextId;
    wire::WindowId m_foreground = 0;
};

}
