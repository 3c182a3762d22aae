#pragma once

#include "base/UniqueFd.h"
#include "host/console/Device.h"

#include <chrono>
#include <mutex>
#include <optional>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace host {

// The device's screen and front as an SDL window. It lives on the main thread while the device runs on another:
// input is posted to the device's loop, and pictures come back under the lock.
//
// What the screen changes is copied straight into the window's own pixels, which have the screen's format wherever
// the display has true colour, and enlarged only when the window is larger than the screen. The display is then
// told of those pixels alone, at most as often as it shows a picture.
class Panel {
public:
    Panel(Device& device, int scale);
    ~Panel();

    // Until the window is closed, or Close is called from any thread.
    void Run();
    void Close();

private:
    using Instant = std::chrono::steady_clock::time_point;

    int TakeEvents(bool fromDisplay); // how many, or -1 when the window is to close
    bool Wait(std::optional<std::chrono::milliseconds> most);
    void Wake();
    void Handle(const SDL_Event& event);
    void Fit();
    void Draw(const Region& damage);
    SDL_Rect Changed(const pixman_box32_t& box) const;
    void Present();
    Point OnScreen(int x, int y) const;

    Device& m_device;
    SDL_Window* m_window = nullptr;
    std::chrono::nanoseconds m_period; // of the display's pictures
    Instant m_presented;
    int m_display = -1;          // the display's connection, where SDL shows it
    UniqueFd m_wake;             // the device's call to present what it drew
    double m_pixelsPerPoint = 1; // the window's pixels for each unit of its mouse

    // The device's side, and under the lock what it shares with the window's.
    SDL_Surface* m_screen = nullptr; // the compositor's pixels
    double m_light = 1;
    std::mutex m_lock;
    SDL_Surface* m_surface = nullptr; // the window's pixels
    int m_scale = 1;
    Point m_origin;                // of the screen in those
    std::vector<SDL_Rect> m_drawn; // since the display was last told
    bool m_updateDue = false;      // and the window woken for it
};

}
