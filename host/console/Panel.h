#pragma once

#include "host/console/Device.h"

#include <mutex>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace host {

// The device's screen and front as an SDL window. It lives on the main thread while the device runs on another:
// input is posted to the device's loop, and pictures come back under the lock.
class Panel {
public:
    Panel(Device& device, int scale);
    ~Panel();

    // Until the window is closed, or Close is called from any thread.
    void Run();
    static void Close();

private:
    void Handle(const SDL_Event& event);
    void Update(const Action& change);
    void Present();

    Device& m_device;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;

    std::mutex m_lock;
    Compositor::Frame m_frame;
    double m_light = 1;
    bool m_updateDue = false;
};

}
