#pragma once

#include "art/Picture.h"
#include "base/places/Bar.h"

// The pieces that all skins are made of.
namespace art {

inline constexpr Rect kBar = places::kBar;
inline constexpr Size kPopupSize = places::kPopup.Size();

// The whole screen: plain, and with the bottom bar.
Picture Backdrop();
Picture BarBackdrop();

// The three places on the bottom bar: each picture's place on the screen, and the face within it.
struct BarPlace {
    Rect rect;
    Rect face;
};
inline constexpr BarPlace kBarLeft{places::kBarLeft, {4, 4, 80, 37}};
inline constexpr BarPlace kBarMiddle{places::kBarMiddle, {4, 4, 315, 37}};
inline constexpr BarPlace kBarRight{places::kBarRight, {6, 4, 79, 37}};

// A rounded face on a transparent picture, with an icon when one is named.
Picture Button(Size size, const Rect& face, Colour fill, const std::string& icon = {}, Colour behind = kPanel);
Picture BarButton(const BarPlace& place, Colour fill, const std::string& icon = {});

// A row of the wide lists, 455 x 37.
Picture ListRow(State state);

// A question or message, and a warning with its sign in the lower right corner.
Picture Popup();
Picture WarningPopup();

// One of the battery's five frames (four levels, and charging), and all of them as a strip.
Picture Battery(int frame);
Picture BatteryStrip();

Picture Strip(const std::vector<Picture>& cells);

}
