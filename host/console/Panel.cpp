#include "host/console/Panel.h"

#include "host/console/Keyboard.h"
#include "protocol/Messages.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>

namespace host {
namespace {

void Push(std::uint32_t type)
{
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

// Without a display SDL falls back to drivers that show nothing. The window's pixels are the display's own (on X11
// in memory that the server shares), and not a texture that OpenGL would upload whole at every change: without a
// graphics card that costs more than all the rest.
bool OpenDisplay()
{
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// Displays that say nothing of their rate are taken to show 60 pictures a second.
std::chrono::nanoseconds DisplayPeriod(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    const int rate = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
}

// The connection on which an X server's events come, so that the window can wait for them beside the device's call
// without a round trip through the server for each picture; on other displays SDL waits, and is woken by an event.
int DisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return -1;
    return ConnectionNumber(info.info.x11.display);
}

SDL_Rect ToSdl(const pixman_box32_t& box)
{
    return {box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
}

}

Panel::Panel(Device& device, int scale) : m_device(device)
{
    if (OpenDisplay())
        m_window = SDL_CreateWindow("Korvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                    kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The compositor keeps its frame for as long as it lives, and its pixels are only read here.
    auto& frame = const_cast<Compositor::Frame&>(device.kernel.compositor.Screen());
    if (m_window)
        m_screen = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), kScreenWidth, kScreenHeight, 32,
                                                      kScreenWidth * sizeof frame[0], SDL_PIXELFORMAT_XRGB8888);
    if (!m_screen) {
        SDL_Quit();
        throw Refusal("there is no display to open a window on; run with --headless");
    }
    SDL_SetWindowMinimumSize(m_window, kScreenWidth, kScreenHeight);
    m_period = DisplayPeriod(m_window);
    m_display = DisplayConnection(m_window);
    if (m_display >= 0)
        m_wake = UniqueFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    Fit();

    device.kernel.compositor.composed.Listen([this](const auto&, const Region& damage) { Draw(damage); });
    device.board.backlight.shines.Listen([this](double light) {
        m_light = light;
        Draw(kScreen);
    });
}

Panel::~Panel()
{
    SDL_FreeSurface(m_screen);
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

// A picture that comes sooner after the last than the display can show waits for the display, and so do those
// that follow it: they are shown together. The window waits only once it has taken all that the display sent: a
// present, or an event's handling, may have read more of it; a call from the device alone brings nothing from it.
void Panel::Run()
{
    for (bool displayMaySay = true;;) {
        const int events = TakeEvents(displayMaySay);
        if (events < 0)
            return;
        bool due = false;
        {
            const std::lock_guard lock(m_lock);
            due = m_updateDue;
        }
        const Instant now = std::chrono::steady_clock::now();
        if (due && now >= m_presented + m_period) {
            Present();
            displayMaySay = true;
        } else if (events == 0) {
            using std::chrono::milliseconds;
            displayMaySay =
                Wait(due ? std::optional(std::chrono::ceil<milliseconds>(m_presented + m_period - now)) : std::nullopt);
        } else {
            displayMaySay = true;
        }
    }
}

void Panel::Close()
{
    Push(SDL_QUIT);
    Wake();
}

// Those that the display sent, and those that the device's thread put in the queue (Close's).
int Panel::TakeEvents(bool fromDisplay)
{
    if (fromDisplay)
        SDL_PumpEvents();
    int count = 0;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; ++count) {
        if (event.type == SDL_QUIT)
            return -1;
        Handle(event);
    }
    return count;
}

// Whether the display may have sent something.
bool Panel::Wait(std::optional<std::chrono::milliseconds> most)
{
    const int timeout = most ? static_cast<int>(most->count()) : -1;
    if (!m_wake) {
        SDL_WaitEventTimeout(nullptr, timeout);
        return true;
    }
    pollfd waits[] = {{.fd = m_display, .events = POLLIN}, {.fd = m_wake.Get(), .events = POLLIN}};
    eventfd_t calls = 0;
    if (poll(waits, std::size(waits), timeout) <= 0)
        return false;
    if (waits[1].revents & POLLIN)
        eventfd_read(m_wake.Get(), &calls);
    return waits[0].revents != 0;
}

// From the device's thread.
void Panel::Wake()
{
    if (m_wake)
        eventfd_write(m_wake.Get(), 1);
    else
        Push(SDL_USEREVENT);
}

void Panel::Handle(const SDL_Event& event)
{
    EventLoop& loop = m_device.loop;
    Input& input = m_device.kernel.input;
    const bool finger = event.button.button == SDL_BUTTON_LEFT;
    if (event.type == SDL_MOUSEBUTTONDOWN && finger)
        loop.Post([&input, at = OnScreen(event.button.x, event.button.y)] { input.Press(at); });
    else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
        loop.Post([&input, at = OnScreen(event.motion.x, event.motion.y)] { input.Press(at); });
    else if (event.type == SDL_MOUSEBUTTONUP && finger)
        loop.Post([&input, at = OnScreen(event.button.x, event.button.y)] { input.Release(at); });
    else if (event.type == SDL_MOUSEWHEEL)
        loop.Post([&input, steps = event.wheel.y] { input.Slide(kRightSlider, steps); });
    else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        loop.Post([this, key = event.key] { WorkKey(m_device, key.keysym.sym, key.state == SDL_PRESSED, key.repeat); });
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Fit();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        const std::lock_guard lock(m_lock);
        if (m_surface)
            m_drawn.assign(1, {0, 0, m_surface->w, m_surface->h});
        m_updateDue = true;
    }
}

// Whole multiples of the screen keep every pixel sharp; the rest of the window is black. The window's pixels are
// new, so the device draws the whole screen into them.
void Panel::Fit()
{
    {
        const std::lock_guard lock(m_lock);
        m_surface = SDL_GetWindowSurface(m_window);
        m_drawn.clear();
        if (!m_surface)
            return;
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        m_pixelsPerPoint = width > 0 ? static_cast<double>(m_surface->w) / width : 1;
        m_scale = std::max(1, std::min(m_surface->w / kScreenWidth, m_surface->h / kScreenHeight));
        m_origin = {(m_surface->w - kScreenWidth * m_scale) / 2, (m_surface->h - kScreenHeight * m_scale) / 2};
        SDL_FillRect(m_surface, nullptr, SDL_MapRGB(m_surface->format, 0, 0, 0));
        m_drawn.push_back({0, 0, m_surface->w, m_surface->h});
    }
    m_device.loop.Post([this] { Draw(kScreen); });
}

Point Panel::OnScreen(int x, int y) const
{
    const auto along = [this](int point, int origin, int most) {
        return std::clamp(static_cast<int>((point * m_pixelsPerPoint - origin) / m_scale), 0, most - 1);
    };
    return {along(x, m_origin.x, kScreenWidth), along(y, m_origin.y, kScreenHeight)};
}

// On the device's thread. The backlight dims the pixels as they are copied, and SDL converts them only where the
// window's format differs from the screen's.
void Panel::Draw(const Region& damage)
{
    // More pieces than this are shown as one.
    constexpr std::size_t kMostPieces = 32;
    const auto light = static_cast<std::uint8_t>(m_light * 255);
    SDL_SetSurfaceColorMod(m_screen, light, light, light);
    const std::lock_guard lock(m_lock);
    if (!m_surface)
        return;
    const bool copies = light == 0xFF && m_scale == 1 && m_surface->format->format == m_screen->format->format;
    const Region onScreen = damage & kScreen; // the rows compared must lie in both pictures
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(onScreen.Native(), &count);
    for (const pixman_box32_t& box : std::span(boxes, count)) {
        SDL_Rect from = copies ? Changed(box) : ToSdl(box);
        if (from.h == 0)
            continue;
        SDL_Rect to{m_origin.x + from.x * m_scale, m_origin.y + from.y * m_scale, from.w * m_scale, from.h * m_scale};
        SDL_BlitScaled(m_screen, &from, m_surface, &to);
        m_drawn.push_back(to);
    }
    if (m_drawn.size() > kMostPieces)
        m_drawn.assign(1, {0, 0, m_surface->w, m_surface->h});
    if (!m_drawn.empty() && !std::exchange(m_updateDue, true))
        Wake();
}

// Where the window's pixels are a copy of the screen's, a piece is drawn only from its first row that differs from
// the window's to its last: a program that paints a part of its picture again as it was (a battery that has not
// changed) then costs the display nothing, as it costs a screen on the device nothing.
SDL_Rect Panel::Changed(const pixman_box32_t& box) const
{
    const auto* screen = static_cast<const std::uint32_t*>(m_screen->pixels);
    const auto* window = static_cast<const std::uint8_t*>(m_surface->pixels);
    const auto same = [&](int y) {
        const std::uint32_t* from = screen + y * kScreenWidth + box.x1;
        const auto* to = window + (m_origin.y + y) * m_surface->pitch + (m_origin.x + box.x1) * sizeof *from;
        return std::memcmp(from, to, (box.x2 - box.x1) * sizeof *from) == 0;
    };
    int top = box.y1, bottom = box.y2;
    while (top < bottom && same(top))
        ++top;
    while (bottom > top && same(bottom - 1))
        --bottom;
    return {box.x1, top, box.x2 - box.x1, bottom - top};
}

// The display reads the window's pixels while it is told of them, so the device draws none meanwhile.
void Panel::Present()
{
    m_presented = std::chrono::steady_clock::now();
    const std::lock_guard lock(m_lock);
    m_updateDue = false;
    if (m_surface && !m_drawn.empty())
        SDL_UpdateWindowSurfaceRects(m_window, m_drawn.data(), static_cast<int>(m_drawn.size()));
    m_drawn.clear();
}

}
