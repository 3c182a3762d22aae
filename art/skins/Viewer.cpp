#include "base/places/Viewer.h"
#include "art/Gallery.h"

namespace art {
namespace {

constexpr Rect kList = places::viewer::kList;
constexpr Rect kPreviewFrame = places::viewer::kPreview.Deflated(-1, -1);
constexpr Rect kPad = places::viewer::kPad;
constexpr Point kPadCentre{87, 154};
constexpr Size kRow{435, 36};

Picture MainBackground()
{
    return BarBackdrop()
        .Rounded(kPreviewFrame.Deflated(-4, -4), kPanel)
        .Disc(kPadCentre, 72, kPanel)
        .Icon("photo_library", kPadCentre, 26, kMuted);
}

Picture ListBackground()
{
    Picture screen = BarBackdrop().Rounded({9, 31, 471, 226}, kPanel);
    for (int row = 1; row < 5; ++row)
        screen.Fill(Box(kList.left + 10, kList.top + row * 37 - 1, kList.Width() - 20, 1), kRest);
    return screen;
}

// It lies over the picture's edge, so its inside is cut square.
Picture PreviewFrame(bool focused)
{
    Picture frame(kPreviewFrame.Size(), kPanel);
    const Rect edge = frame.Bounds();
    return focused ? frame.Outline(edge, kLight, 5, 0).Outline(edge, kFocused, 4, 0) : frame.Outline(edge, kRest, 1, 0);
}

// One arrow in that state, and the others at rest.
Picture PadCell(int arrow, State state)
{
    const std::pair<const char*, Point> arrows[] = {{"keyboard_arrow_up", {0, -48}},
                                                    {"keyboard_arrow_down", {0, 48}},
                                                    {"keyboard_arrow_left", {-48, 0}},
                                                    {"keyboard_arrow_right", {48, 0}}};
    Picture cell(kPad.Size(), kPanel);
    for (int i = 0; const auto& [icon, offset] : arrows) {
        const Point centre = kPadCentre - kPad.TopLeft() + offset;
        cell.Disc(centre, 18, i++ == arrow ? FillOf(state) : kRest).Icon(icon, centre, 28);
    }
    return cell;
}

Picture Pad()
{
    std::vector cells{PadCell(0, State::Normal)};
    for (const State state : {State::Focused, State::Pressed})
        for (int arrow = 0; arrow < 4; ++arrow)
            cells.push_back(PadCell(arrow, state));
    return Strip(cells);
}

Picture ButtonStrip(const BarPlace& place, const std::string& icon = {})
{
    return Strip({BarButton(place, kRest, icon), BarButton(place, kFocused, icon), BarButton(place, kPressed, icon)});
}

// A dark disc that lets the picture shine through, under an arrow that hardly does.
void FullScreenArrow(const Gallery& gallery, const std::string& name, const std::string& icon)
{
    constexpr Rect kWhole{0, 0, 36, 36};
    constexpr Point kCentre = kWhole.CenterPoint();
    gallery.Skin(name, Picture(kWhole.Size()).Fill(kWhole, kPanel).Icon(icon, kCentre, 30));
    gallery.Skin(
        name + "_MASK",
        Picture(kWhole.Size()).Fill(kWhole, 0).Disc(kCentre, 17.5, 0xA0A0A0).Icon(icon, kCentre, 30, 0xE8E8E8));
}

// Of whole pixels, as these lie on both plain and highlighted rows and a soft edge would suit only one.
Picture FolderIcon()
{
    return Picture({16, 16}).Fill({0, 2, 6, 4}, kLight).Fill({0, 4, 16, 14}, kLight).Fill({1, 6, 15, 7}, kMuted);
}

Picture FileIcon()
{
    Picture card = Picture({16, 16}).Fill({0, 1, 16, 15}, kLight).Fill({1, 2, 15, 14}, kDarkText);
    return card.Icon("landscape", {8, 9}, 14, kLight);
}

void DrawLists(const Gallery& gallery)
{
    gallery.Skin("Viewer/BK_B_DIR", ListBackground());
    gallery.Skin("Viewer/BK_B_FILE", ListBackground());
    gallery.Skin("Viewer/BK_B", ListBackground().Part(kList));
    gallery.Skin("Viewer/B_ITEM", Button(kRow, {0, 0, kRow.cx, 34}, kPanel));
    gallery.Skin("Viewer/B_ITEM_PRESSED", Button(kRow, {0, 0, kRow.cx, 34}, kFocused));
    gallery.Skin("Viewer/ICON_B_DIR", FolderIcon());
    gallery.Skin("Viewer/ICON_B_FILE", FileIcon());

    const Picture thumb = Picture({14, 173}, kPanel).Rounded({4, 0, 12, 173}, kLight, 4);
    gallery.Skin("Viewer/SCROLL_BAR_TOP", thumb.Part({0, 0, 14, 4}));
    gallery.Skin("Viewer/SCROLL_BAR_MIDDLE", thumb.Part({0, 4, 14, 169}));
    gallery.Skin("Viewer/SCROLL_BAR_BELOW", thumb.Part({0, 169, 14, 173}));
}

const Collection kViewer([](const Gallery& gallery) {
    gallery.Skin("Viewer/BK_M", MainBackground());
    gallery.Skin("Viewer/M_SUBFRAME", PreviewFrame(false));
    gallery.Skin("Viewer/M_SUBFRAME_F", PreviewFrame(true));
    gallery.Skin("Viewer/M_BTN_4WAY", Pad());
    for (int level = 0; level < 4; ++level)
        gallery.Skin("Viewer/ICON_BATT_" + std::to_string(level), Battery(level));
    gallery.Skin("Viewer/ICON_AC", Battery(4));

    gallery.Skin("Viewer/BTN_BACK", ButtonStrip(kBarLeft, "arrow_back"));
    gallery.Skin("Viewer/BTN_M_SLIDE", ButtonStrip(kBarMiddle));
    gallery.Skin("Viewer/BTN_B_SCROLL_SELECT", ButtonStrip(kBarMiddle));
    gallery.Skin("Viewer/BTN_M_BROWSE", ButtonStrip(kBarRight));
    FullScreenArrow(gallery, "Viewer/BTN_F_PREV_IMAGE", "chevron_left");
    FullScreenArrow(gallery, "Viewer/BTN_F_NEXT_IMAGE", "chevron_right");
    DrawLists(gallery);
});

}
}
