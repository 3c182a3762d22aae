#include "art/Gallery.h"

// What the settings, the language choice and the restart notice share in the Setting folder.
namespace art {
namespace {

Picture CheckMark(bool checked)
{
    Picture mark({24, 24}, kRest);
    return checked ? mark.Disc({12, 12}, 10, kLight).Icon("check", {12, 12}, 18, kDarkText)
                   : mark.Disc({12, 12}, 10, kMuted).Disc({12, 12}, 8, kPanel); // filled: no fringe on a lit row
}

// The question's buttons show the file with _p when they have the focus, and the one with _f when pressed.
Picture Answer(State file)
{
    const Colour fill = file == State::Pressed ? kFocused : file == State::Focused ? kPressed : kRest;
    return Button({94, 37}, {1, 1, 93, 34}, fill);
}

const Collection kSettingCommon([](const Gallery& gallery) {
    gallery.Skin("Setting/background_set", BarBackdrop());
    gallery.Skin("Setting/icon_batterie", BatteryStrip());
    gallery.Skin("Setting/icon-checkmark2", Strip({CheckMark(false), CheckMark(true)}));
    gallery.Skin("Setting/field_modal", Popup());
    gallery.Skin("Setting/field_nonmodal", Popup());

    gallery.SkinButton("Setting/btn_bottom-back",
                       [](State state) { return BarButton(kBarLeft, FillOf(state), "arrow_back"); });
    gallery.SkinButton("Setting/btn_bottom-right-forward",
                       [](State state) { return BarButton(kBarRight, FillOf(state), "arrow_forward"); });
    gallery.Skin("Setting/btn_bottom-middle_p", BarButton(kBarMiddle, kPressed));
    gallery.Skin("Setting/btn_bottom-middle_f", BarButton(kBarMiddle, kLight));

    gallery.SkinButton("Setting/btn_set-list-check", ListRow);
    gallery.SkinButton("Setting/btn_route-cancel-yes", Answer);
    gallery.SkinButton("Setting/btn_route-cancel-no", Answer);
    gallery.SkinButton("Setting/btn_route-calculate", [](State state) {
        return Button({57, 37}, {0, 1, 57, 34}, FillOf(state), "check");
    });
});

}
}
