#include "host/console/Keyboard.h"

#include "protocol/Messages.h"

#include <SDL_keycode.h>

namespace host {

const char* const kKeyboardMap = R"(  mouse                  the finger
  arrows, Enter          move the focus, activate
  F1 or Backspace        back
  F7 or M                the front menu key
  F8, F9 or -, +         volume down, up
  F10, F11               scroll
  F2 to F12, [, ]        the device's other keys, up to F14; also Home and Esc
  1 to 9, 0              the remote control
  keypad 1 to 9, 0       digit keys, which some factory tools take
  Q, A                   left slider up, down
  Page Up, Page Down     right slider up, down (also the mouse wheel)
  C                      card out and in
  P                      power cable out and in
  L                      headlights (the dimming input)
  S                      suspend and resume
)";

namespace {

unsigned DeviceKey(SDL_Keycode key)
{
    static const std::map<SDL_Keycode, unsigned> kKeys{{SDLK_RETURN, VK_RETURN},
                                                       {SDLK_KP_ENTER, VK_RETURN},
                                                       {SDLK_ESCAPE, VK_ESCAPE},
                                                       {SDLK_HOME, VK_HOME},
                                                       {SDLK_LEFT, VK_LEFT},
                                                       {SDLK_UP, VK_UP},
                                                       {SDLK_RIGHT, VK_RIGHT},
                                                       {SDLK_DOWN, VK_DOWN},
                                                       {SDLK_BACKSPACE, VK_F1},
                                                       {SDLK_m, VK_F7},
                                                       {SDLK_MINUS, VK_F8},
                                                       {SDLK_PLUS, VK_F9},
                                                       {SDLK_EQUALS, VK_F9},
                                                       {SDLK_LEFTBRACKET, VK_F13},
                                                       {SDLK_RIGHTBRACKET, VK_F14},
                                                       {SDLK_0, VK_F24},
                                                       {SDLK_KP_0, '0'}};
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + (key - SDLK_F1);
    if (key >= SDLK_1 && key <= SDLK_9)
        return VK_F15 + (key - SDLK_1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return '1' + (key - SDLK_KP_1);
    return kKeys.contains(key) ? kKeys.at(key) : 0;
}

void Flip(const Lines& lines, const std::string& name)
{
    lines.Set(name, lines.Get(name) == "0" ? "1" : "0");
}

}

void WorkKey(Device& device, std::int32_t sdlKey, bool down, bool repeated)
try {
    Input& input = device.kernel.input;
    if (const unsigned key = DeviceKey(sdlKey))
        return input.Key(key, down);
    switch (down ? sdlKey : SDLK_UNKNOWN) {
    case SDLK_q: return input.Slide(kLeftSlider, 1);
    case SDLK_a: return input.Slide(kLeftSlider, -1);
    case SDLK_PAGEUP: return input.Slide(kRightSlider, 1);
    case SDLK_PAGEDOWN: return input.Slide(kRightSlider, -1);
    default: break;
    }
    // A switch whose key is held must not flutter.
    switch (down && !repeated ? sdlKey : SDLK_UNKNOWN) {
    case SDLK_c: return device.ToggleCard();
    case SDLK_p: return Flip(device.board.wiring.lines, "ac");
    case SDLK_l: return Flip(device.board.wiring.lines, "dimming");
    case SDLK_s: return device.kernel.SetSuspended(!device.kernel.IsSuspended());
    default: return;
    }
} catch (const Refusal& refusal) {
    fmt::print(stderr, "korvel: {}\n", refusal.what());
}

}
