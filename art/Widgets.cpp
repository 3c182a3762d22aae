#include "art/Widgets.h"

namespace art {

Picture Backdrop()
{
    return Picture(kScreen.Size()).Gradient(kScreen, kBackgroundTop, kBackground);
}

Picture BarBackdrop()
{
    return Backdrop().Fill(kBar, kPanel);
}

Picture Button(Size size, const Rect& face, Colour fill, const std::string& icon, Colour behind)
{
    Picture button = Picture(size, behind).Rounded(face, fill);
    return icon.empty() ? button : button.Icon(icon, face.CenterPoint(), 24, fill == kLight ? kDarkText : kWhite);
}

Picture BarButton(const BarPlace& place, Colour fill, const std::string& icon)
{
    return Button(place.rect.Size(), place.face, fill, icon);
}

Picture ListRow(State state)
{
    return Button({455, 37}, {0, 1, 455, 35}, state == State::Normal ? kPanel : FillOf(state), {}, kBackground);
}

// Opaque, as the programs draw it without a colour key.
Picture Popup()
{
    const Rect whole = Box({}, kPopupSize);
    return Picture(kPopupSize).Fill(whole, kBackground).Rounded(whole, kPanel).Outline(whole, kFocused);
}

Picture WarningPopup()
{
    return Popup().Icon("warning", {331, 177}, 40, kWarning);
}

// Every frame covers the same pixels, so that one can be drawn over another.
Picture Battery(int frame)
{
    constexpr int kCharging = 4;
    constexpr Rect kBody{0, 1, 24, 13};
    Picture battery = Picture({27, 14}, kBackgroundTop).Rounded(kBody, kBackgroundTop, 2);
    battery.Outline(kBody, kLight, 1, 2).Fill(Box(24, 4, 2, 6), kLight);
    if (frame == kCharging)
        return battery.Rounded(kBody, kLight, 2).Icon("bolt", kBody.CenterPoint(), 14, kDarkText);
    for (int bar = 0; bar <= frame; ++bar)
        battery.Fill(Box(3 + 5 * bar, 4, 3, 6), frame == 0 ? kAlarm : kLight);
    return battery;
}

Picture BatteryStrip()
{
    return Strip({Battery(0), Battery(1), Battery(2), Battery(3), Battery(4)});
}

Picture Strip(const std::vector<Picture>& cells)
{
    const Size cell = cells.front().Bounds().Size();
    Picture strip = cells.front().Part(Box(0, 0, cell.cx * static_cast<int>(cells.size()), cell.cy));
    for (int i = 1; i < std::ssize(cells); ++i)
        strip.Paste(cells[i], {i * cell.cx, 0});
    return strip;
}

}
