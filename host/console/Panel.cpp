#include "host/console/Panel.h"

#include "host/console/Keyboard.h"
#include "protocol/Messages.h"

#include <SDL.h>

namespace host {
namespace {

void Push(std::uint32_t type)
{
    SDL_Event event{.type = type};
    SDL_PushEvent(&event);
}

Point OnScreen(int x, int y)
{
    return {std::clamp(x, 0, kScreenWidth - 1), std::clamp(y, 0, kScreenHeight - 1)};
}

// Without a display SDL falls back to drivers that show nothing.
bool OpenDisplay()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}

Panel::Panel(Device& device, int scale) : m_device(device), m_frame(device.kernel.compositor.Screen())
{
    if (OpenDisplay())
        m_window = SDL_CreateWindow("Korvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                    kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window || !(m_renderer = SDL_CreateRenderer(m_window, -1, 0))) {
        SDL_Quit();
        throw Refusal("there is no display to open a window on; run with --headless");
    }
    // Whole multiples keep every pixel sharp, and SDL then reports the mouse in the screen's own pixels.
    SDL_SetWindowMinimumSize(m_window, kScreenWidth, kScreenHeight);
    SDL_RenderSetLogicalSize(m_renderer, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(m_renderer, SDL_TRUE);
    m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                  kScreenHeight);

    device.kernel.compositor.composed.Listen([this](const auto& frame) { Update([&] { m_frame = frame; }); });
    device.board.backlight.shines.Listen([this](double light) { Update([&] { m_light = light; }); });
}

Panel::~Panel()
{
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_Quit();
}

void Panel::Run()
{
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;)
        Handle(event);
}

void Panel::Close()
{
    Push(SDL_QUIT);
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
    else if (event.type == SDL_USEREVENT || event.type == SDL_WINDOWEVENT)
        Present();
}

void Panel::Update(const Action& change)
{
    const std::lock_guard lock(m_lock);
    change();
    if (!std::exchange(m_updateDue, true))
        Push(SDL_USEREVENT);
}

void Panel::Present()
{
    {
        const std::lock_guard lock(m_lock);
        m_updateDue = false;
        const auto light = static_cast<std::uint8_t>(m_light * 255);
        SDL_SetTextureColorMod(m_texture, light, light, light);
        SDL_UpdateTexture(m_texture, nullptr, m_frame.data(), kScreenWidth * sizeof m_frame[0]);
    }
    SDL_RenderClear(m_renderer);
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
    SDL_RenderPresent(m_renderer);
}

}
