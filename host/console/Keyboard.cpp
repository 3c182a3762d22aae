#include "host/console/Keyboard.h"

#include "protocol/Messages.h"

#include <SDL_keycode.h>

#include <variant>

namespace host {
namespace {

// What a key of the machine does to the device: press one of its keys, move a slider, or flip a switch.
struct DeviceKey {
    unsigned code;
};
struct Slide {
    unsigned slider;
    int steps;
};
enum class Switch { Card, Power, Headlights, Suspend };
using KeyAction = std::variant<DeviceKey, Slide, Switch>;

struct Binding {
    SDL_Keycode key;
    KeyAction action;
};

// One line of the map that `run` prints, and the keys that do what it says.
struct Row {
    const char* keys;
    const char* meaning;
    std::vector<Binding> bindings;
};

// Keys of the machine that lie in a row, onto device keys that do too.
std::vector<Binding> InRow(SDL_Keycode first, SDL_Keycode last, unsigned firstCode, std::vector<Binding> more = {})
{
    for (SDL_Keycode key = first; key <= last; ++key)
        more.push_back({key, DeviceKey{firstCode + (key - first)}});
    return more;
}

const std::vector<Row>& Rows()
{
    static const std::vector<Row> kRows{
        {"mouse", "the finger", {}},
        {"arrows, Enter",
         "move the focus, activate",
         {{SDLK_LEFT, DeviceKey{VK_LEFT}},
          {SDLK_UP, DeviceKey{VK_UP}},
          {SDLK_RIGHT, DeviceKey{VK_RIGHT}},
          {SDLK_DOWN, DeviceKey{VK_DOWN}},
          {SDLK_RETURN, DeviceKey{VK_RETURN}},
          {SDLK_KP_ENTER, DeviceKey{VK_RETURN}}}},
        {"F1 or Backspace", "back", {{SDLK_F1, DeviceKey{VK_F1}}, {SDLK_BACKSPACE, DeviceKey{VK_F1}}}},
        {"F7 or M", "the front menu key", {{SDLK_F7, DeviceKey{VK_F7}}, {SDLK_m, DeviceKey{VK_F7}}}},
        {"F8, F9 or -, +", "volume down, up",
         InRow(SDLK_F8, SDLK_F9, VK_F8,
               {{SDLK_MINUS, DeviceKey{VK_F8}}, {SDLK_PLUS, DeviceKey{VK_F9}}, {SDLK_EQUALS, DeviceKey{VK_F9}}})},
        {"F10, F11", "scroll", InRow(SDLK_F10, SDLK_F11, VK_F10)},
        {"F2 to F12, [, ]", "the device's other keys, up to F14; also Home and Esc",
         InRow(SDLK_F2, SDLK_F6, VK_F2,
               {{SDLK_F12, DeviceKey{VK_F12}},
                {SDLK_LEFTBRACKET, DeviceKey{VK_F13}},
                {SDLK_RIGHTBRACKET, DeviceKey{VK_F14}},
                {SDLK_HOME, DeviceKey{VK_HOME}},
                {SDLK_ESCAPE, DeviceKey{VK_ESCAPE}}})},
        {"1 to 9, 0", "the remote control", InRow(SDLK_1, SDLK_9, VK_F15, {{SDLK_0, DeviceKey{VK_F24}}})},
        {"keypad 1 to 9, 0", "digit keys, which some factory tools take",
         InRow(SDLK_KP_1, SDLK_KP_9, '1', {{SDLK_KP_0, DeviceKey{'0'}}})},
        {"Q, A", "left slider up, down", {{SDLK_q, Slide{kLeftSlider, 1}}, {SDLK_a, Slide{kLeftSlider, -1}}}},
        {"Page Up, Page Down",
         "right slider up, down (also the mouse wheel)",
         {{SDLK_PAGEUP, Slide{kRightSlider, 1}}, {SDLK_PAGEDOWN, Slide{kRightSlider, -1}}}},
        {"C", "card out and in", {{SDLK_c, Switch::Card}}},
        {"P", "power cable out and in", {{SDLK_p, Switch::Power}}},
        {"L", "headlights (the dimming input)", {{SDLK_l, Switch::Headlights}}},
        {"S", "suspend and resume", {{SDLK_s, Switch::Suspend}}},
    };
    return kRows;
}

const KeyAction* KeyActionOf(SDL_Keycode key)
{
    static const std::map<SDL_Keycode, KeyAction> kActions = [] {
        std::map<SDL_Keycode, KeyAction> actions;
        for (const Row& row : Rows())
            for (const auto& [bound, action] : row.bindings)
                actions.emplace(bound, action);
        return actions;
    }();
    const auto found = kActions.find(key);
    return found == kActions.end() ? nullptr : &found->second;
}

void Flip(const Lines& lines, const std::string& name)
{
    lines.Set(name, lines.Get(name) == "0" ? "1" : "0");
}

void Work(Device& device, Switch which)
{
    switch (which) {
    case Switch::Card: return device.ToggleCard();
    case Switch::Power: return Flip(device.board.wiring.lines, "ac");
    case Switch::Headlights: return Flip(device.board.wiring.lines, "dimming");
    case Switch::Suspend: return device.kernel.SetSuspended(!device.kernel.IsSuspended());
    }
}

}

std::string KeyboardMap()
{
    std::string map;
    for (const Row& row : Rows())
        map += fmt::format("  {:<23}{}\n", row.keys, row.meaning);
    return map;
}

void WorkKey(Device& device, std::int32_t sdlKey, bool down, bool repeated)
try {
    const KeyAction* const action = KeyActionOf(sdlKey);
    if (!action)
        return;
    Input& input = device.kernel.input;
    if (const auto* key = std::get_if<DeviceKey>(action))
        input.Key(key->code, down);
    else if (const auto* slide = std::get_if<Slide>(action); slide && down)
        input.Slide(slide->slider, slide->steps);
    else if (const auto* which = std::get_if<Switch>(action); which && down && !repeated) // a held key must not flutter
        Work(device, *which);
} catch (const Refusal& refusal) {
    fmt::print(stderr, "korvel: {}\n", refusal.what());
}

}
