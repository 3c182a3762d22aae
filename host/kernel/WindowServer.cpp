#include "host/kernel/WindowServer.h"

#include "protocol/Memory.h"

namespace host {
namespace {

constexpr std::size_t kMostWindows = 256;
constexpr std::size_t kLongestCaption = 256;

// Keeps every sum of coordinates far from overflowing.
Rect Bounded(const Rect& rect)
{
    constexpr int kReach = 8192;
    const auto bound = [&](int value) { return std::clamp(value, -kReach, kReach); };
    return {bound(rect.left), bound(rect.top), bound(rect.right), bound(rect.bottom)};
}

}

WindowServer::WindowServer(Scheduler& scheduler, Desktop& desktop, PostOffice& postOffice)
    : m_scheduler(scheduler), m_desktop(desktop), m_postOffice(postOffice)
{
    scheduler.Serve<wire::CreateWindow>(
        [this](Thread& thread, const auto& request) { return Create(thread, request); });
    ServeChanges();
    ServeQuestions();
}

Window* WindowServer::OwnWindow(const Thread& thread, wire::WindowId id) const
{
    Window* window = m_desktop.Find(id);
    if (window && &window->thread->Owner() != &thread.Owner())
        throw Refusal("it meddles with a window of {}", window->thread->Owner().Name());
    return window;
}

wire::WindowId WindowServer::Create(Thread& thread, const wire::CreateWindow& request)
{
    Window* parent = OwnWindow(thread, request.parent);
    if ((request.parent && !parent) || request.layer > wire::Layer::Overlay ||
        m_desktop.CountWindowsOf(thread.Owner()) >= kMostWindows)
        return 0;
    UniqueFd memory = SharedMemory::Create("window", wire::kSurfaceBytes);
    SharedMemory surface(memory, wire::kSurfaceBytes);
    thread.Attach(std::move(memory));

    Window& window = m_desktop.Create(thread, parent, request.layer);
    window.surface = std::move(surface);
    window.className = request.className.substr(0, kLongestCaption);
    window.caption = request.caption.substr(0, kLongestCaption);
    window.rect = Bounded(request.rect);
    return window.id;
}

template <class Request>
void WindowServer::ServeChange(auto change)
{
    m_scheduler.Serve<Request>([this, change](Thread& thread, const Request& request) {
        if (Window* window = OwnWindow(thread, request.window))
            change(*window, request);
    });
}

void WindowServer::ServeChanges()
{
    ServeChange<wire::DestroyWindow>([this](Window& window, auto&) { m_desktop.Destroy(window); });
    ServeChange<wire::MoveWindow>([this](Window& window, auto& move) { m_desktop.Move(window, Bounded(move.rect)); });
    ServeChange<wire::StackWindow>([this](Window& window, auto& stack) { m_desktop.Stack(window, stack.place); });
    ServeChange<wire::ShowWindow>([this](Window& window, auto& show) { m_desktop.Show(window, show.visible); });
    ServeChange<wire::EnableWindow>([](Window& window, auto& enable) { window.enabled = enable.enabled; });
    ServeChange<wire::SetOwner>([this](Window& window, auto& set) {
        const Window* owner = m_desktop.Find(set.owner);
        window.owner = owner && owner->thread == window.thread && owner->id < window.id ? owner->id : 0;
    });
    ServeChange<wire::SetCaption>(
        [](Window& window, auto& set) { window.caption = set.caption.substr(0, kLongestCaption); });
    ServeChange<wire::SetFocus>([this](Window& window, auto&) { m_desktop.SetFocus(window); });
    ServeChange<wire::Damage>([this](Window& window, auto& damage) { m_desktop.MarkDrawn(window, damage.rect); });
    ServeChange<wire::SetTimer>(
        [this](Window& window, auto& timer) { m_postOffice.SetTimer(window, timer.id, timer.milliseconds); });
    ServeChange<wire::ShapeWindow>([this](Window& window, auto& shape) {
        Region region;
        for (const Rect& rect : shape.region)
            region = region | (rect & kScreen);
        m_desktop.Shape(window, region);
    });
    m_scheduler.Serve<wire::SetPaintDue>([this](Thread& thread, const auto& request) {
        const Window* window = OwnWindow(thread, request.window);
        return window && m_postOffice.SetPaintDue(*window, request.due);
    });
    m_scheduler.Serve<wire::SetForeground>([this](Thread&, const auto& request) {
        if (Window* window = m_desktop.Find(request.window))
            m_desktop.Activate(*window);
    });
    m_scheduler.Serve<wire::ShowWaitCursor>(
        [](Thread& thread, const auto& request) { thread.Owner().showsWaitCursor = request.shown; });
}

void WindowServer::ServeQuestions()
{
    m_scheduler.Serve<wire::GetCaption>([this](Thread&, const auto& request) {
        const Window* window = m_desktop.Find(request.window);
        return window ? wire::Texts{{window->caption}} : wire::Texts{};
    });
    m_scheduler.Serve<wire::FindWindow>([this](Thread&, const wire::FindWindow& request) -> wire::WindowId {
        for (const Window* window : m_desktop.TopLevelWindows())
            if ((request.className.empty() || request.className == window->className) &&
                (request.caption.empty() || request.caption == window->caption))
                return window->id;
        return 0;
    });
    m_scheduler.Serve<wire::GetForeground>(
        [this](Thread&, const auto&) { return m_desktop.Foreground() ? m_desktop.Foreground()->id : 0; });
}

}
