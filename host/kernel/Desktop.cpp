#include "host/kernel/Desktop.h"

#include "protocol/Messages.h"

namespace host {
namespace {

using Place = wire::StackWindow::Place;

// Puts it in front of, or behind, the others of its layer.
void Insert(Window& window, bool inFront)
{
    auto& siblings = window.parent->children;
    std::erase(siblings, &window);
    const auto liesAbove = [&](const Window* other) { return other->layer > window.layer; };
    siblings.insert(inFront ? std::ranges::find_if(siblings, liesAbove) : siblings.begin(), &window);
}

// Checked once for each drawing, which is far cheaper than blending it over all that lies beneath at every change.
// The lanes are independent, so that the compiler can take several pixels in one instruction.
bool IsOpaque(const SharedMemory& surface, const Rect& rect)
{
    constexpr std::uint32_t kOpaque = 0xFF000000;
    constexpr int kLanes = 8;
    const std::uint32_t* pixels = surface.As<std::uint32_t>();
    if (!pixels)
        return false;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const std::uint32_t* row = pixels + y * kScreenWidth + rect.left;
        const int width = rect.Width();
        std::uint32_t lanes[kLanes] = {kOpaque, kOpaque, kOpaque, kOpaque, kOpaque, kOpaque, kOpaque, kOpaque};
        int x = 0;
        for (; x + kLanes <= width; x += kLanes)
            for (int lane = 0; lane < kLanes; ++lane)
                lanes[lane] &= row[x + lane];
        for (; x < width; ++x)
            lanes[0] &= row[x];
        if (std::ranges::any_of(lanes, [](std::uint32_t all) { return all < kOpaque; }))
            return false;
    }
    return true;
}

}

Desktop::Desktop(wire::WindowId firstId) : m_nextId(firstId) {}

Window* Desktop::Find(wire::WindowId id) const
{
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : found->second.get();
}

std::vector<Window*> Desktop::TopLevelWindows() const
{
    std::vector<Window*> windows(m_root.children.rbegin(), m_root.children.rend());
    std::erase_if(windows, [](const Window* window) { return window->layer == wire::Layer::Overlay; });
    return windows;
}

Window* Desktop::WindowAt(Point point) const
{
    for (const auto& [id, window] : m_windows)
        if (window->uncovered.Contains(point))
            return window.get();
    return nullptr;
}

Window* Desktop::Focused() const
{
    Window* foreground = Foreground();
    Window* focus = foreground ? Find(foreground->focus) : nullptr;
    return focus ? focus : foreground;
}

Window& Desktop::Create(Thread& thread, Window* parent, wire::Layer layer)
{
    const wire::WindowId id = m_nextId++;
    Window& window = *(m_windows[id] = std::make_unique<Window>());
    window.id = id;
    window.thread = &thread;
    window.parent = parent ? parent : &m_root;
    window.layer = layer;
    Insert(window, true);
    return window;
}

void Desktop::Destroy(Window& window)
{
    Show(window, false);
    PassOnActivation(window); // a hidden window can be in the foreground too
    std::erase(window.parent->children, &window);
    Forget(window);
}

void Desktop::Forget(Window& window)
{
    for (Window* child : window.children)
        Forget(*child);
    destroyed(window);
    m_windows.erase(wire::WindowId{window.id});
}

void Desktop::DestroyWindowsOf(const Thread& thread)
{
    const auto isOwned = [&](const auto& entry) { return entry.second->thread == &thread; };
    for (auto next = m_windows.end(); (next = std::ranges::find_if(m_windows, isOwned)) != m_windows.end();)
        Destroy(*next->second);
}

std::size_t Desktop::CountWindowsOf(const Process& process) const
{
    return std::ranges::count_if(m_windows, [&](auto& entry) { return &entry.second->thread->Owner() == &process; });
}

void Desktop::Move(Window& window, const Rect& rect)
{
    Rearrange(window, [&] { window.rect = rect; });
}

void Desktop::Shape(Window& window, const Region& shape)
{
    Rearrange(window, [&] { window.shape = shape; });
}

void Desktop::Stack(Window& window, Place place)
{
    if (window.IsTopLevel() && window.layer != wire::Layer::Overlay && place != Place::Top)
        window.layer = place == Place::Topmost ? wire::Layer::Topmost : wire::Layer::Normal;
    // Some programs put themselves in front every second, which mostly changes nothing.
    const auto before = window.parent->children;
    Insert(window, place != Place::Bottom);
    if (window.parent->children != before)
        Rearrange(window, [] {});
    if (place == Place::Bottom)
        return PassOnActivation(window);
    for (Window* dialog : DialogsOf(window))
        Stack(*dialog, window.layer == wire::Layer::Topmost ? Place::Topmost : Place::Top);
}

std::vector<Window*> Desktop::DialogsOf(const Window& owner) const
{
    std::vector<Window*> dialogs = m_root.children;
    std::erase_if(dialogs, [&](const Window* window) { return window->owner != owner.id || !window->visible; });
    return dialogs;
}

void Desktop::Show(Window& window, bool visible)
{
    if (window.visible == visible)
        return;
    Rearrange(window, [&] { window.visible = visible; });
    visible ? PaintAll(window) : PassOnActivation(window);
}

void Desktop::PaintAll(Window& window)
{
    if (window.IsShown())
        paintDue(window);
    for (Window* child : window.children)
        PaintAll(*child);
}

void Desktop::Activate(Window& window)
{
    Window& top = window.TopLevel();
    if (top.layer == wire::Layer::Overlay)
        return;
    Stack(top, Place::Top);
    if (const auto dialogs = DialogsOf(top); !dialogs.empty())
        return Activate(*dialogs.back());
    ChangeFocus([&] { m_foreground = top.id; });
}

void Desktop::PassOnActivation(const Window& from)
{
    if (from.id != m_foreground)
        return;
    const auto windows = TopLevelWindows();
    // Neither a hidden window nor one that is parked off the screen is to get the keys.
    const auto next =
        std::ranges::find_if(windows, [&](Window* other) { return !other->area.IsEmpty() && other != &from; });
    ChangeFocus([&] { m_foreground = next == windows.end() ? 0 : (*next)->id; });
}

void Desktop::SetFocus(Window& window)
{
    ChangeFocus([&] { window.TopLevel().focus = window.id; });
}

void Desktop::ChangeFocus(const Action& change)
{
    const auto focused = [this] { return Focused() ? Focused()->id : 0; };
    const wire::WindowId oldForeground = m_foreground;
    const wire::WindowId oldFocus = focused();
    change();
    if (m_foreground != oldForeground) {
        notice({oldForeground, WM_ACTIVATE, WA_INACTIVE, m_foreground});
        notice({m_foreground, WM_ACTIVATE, WA_ACTIVE, oldForeground});
    }
    if (focused() != oldFocus) {
        notice({oldFocus, WM_KILLFOCUS, focused()});
        notice({focused(), WM_SETFOCUS, oldFocus});
    }
}

// Each rectangle is judged by its pixels as they are when it is looked at, so a pixel counts as opaque only if it is.
void Window::NoteDrawn(const Rect& rect)
{
    constexpr std::size_t kMostUnchecked = 32;
    drawn = drawn | rect;
    if (std::ranges::find(uncheckedDrawing, rect) == uncheckedDrawing.end())
        uncheckedDrawing.push_back(rect);
    if (uncheckedDrawing.size() >= kMostUnchecked)
        Opaque();
}

const Region& Window::Opaque() const
{
    for (const Rect& rect : std::exchange(uncheckedDrawing, {}))
        checkedOpaque = IsOpaque(surface, rect) ? checkedOpaque | rect : checkedOpaque - rect;
    return checkedOpaque;
}

void Desktop::MarkDrawn(Window& window, const Rect& rect)
{
    const Rect drawn = rect & kScreen;
    window.NoteDrawn(drawn);
    damaged(window.area & (drawn + window.Origin()));
}

void Desktop::Rearrange(Window& window, const Action& change)
{
    const Region before = window.area;
    change();
    Region covered;
    LayOut(m_root, kScreen, covered);
    damaged(before | window.area);
}

// Front to back. A window that comes further into view is asked to paint, as programs expect.
void Desktop::LayOut(Window& window, const Region& within, Region& covered)
{
    const Region whole = Box({}, window.rect.Size());
    window.area = window.visible ? (whole & window.shape.value_or(whole)).Moved(window.Origin()) & within : Region();
    for (auto child = window.children.rbegin(); child != window.children.rend(); ++child)
        LayOut(**child, window.area, covered);
    if (&window == &m_root || window.layer == wire::Layer::Overlay)
        return;

    const Region before = std::exchange(window.uncovered, window.area - covered);
    covered = covered | window.area;
    if (!(window.uncovered - before).IsEmpty())
        paintDue(window);
}

}
