#include "viewer/Scene.h"

#include "appkit/ScreenParts.h"
#include "appkit/Text.h"
#include "viewer/Skin.h"

namespace viewer {
namespace {

constexpr CRect kTitleRect{13, 1, 193, 21};
constexpr CRect kPositionRect{227, 1, 309, 21};

// The names end before the preview, on which they could not be read.
constexpr CRect kFolderNameRect{15, 26, 184, 38};
constexpr CRect kFileNameRect{15, 38, 184, 50};

CStringView TextOf(Notice notice)
{
    switch (notice) {
    case Notice::NoImages: return u"NO images";
    case Notice::TooLarge: return u"File is too large to display";
    case Notice::InvalidFile: return u"Invalid file";
    default: return {};
    }
}

void DrawPicture(CDC& dc, const Picture& picture, const CRect& place)
{
    const CSize size = picture.bitmap.Size();
    const CPoint margin{(place.Width() - size.cx) / 2, (place.Height() - size.cy) / 2};
    dc.FillSolidRect(place, kBlack);
    // Added to the black, which keeps it opaque however the reduction has rounded.
    dc.BitBlt(Box(place.TopLeft() + margin, size), picture.bitmap, {}, SRCPAINT);
    dc.DrawText(TextOf(picture.notice), place, DT_CENTRED, kFont, kWhite);
}

Pixel Blend(Pixel under, Pixel over, unsigned weight)
{
    Pixel blended = ToPixel(kBlack);
    for (const int shift : {0, 8, 16})
        blended |= ((under >> shift & 0xFF) * (256 - weight) + (over >> shift & 0xFF) * weight) / 256 << shift;
    return blended;
}

// The blue of the mask says how much of the arrow shows.
void BlendArrow(CDC& dc, const CImageStore& skin, Image arrowId, Image maskId)
{
    const CBitmap& arrow = skin.FindImage(arrowId);
    const CBitmap& mask = skin.FindImage(maskId);
    const CRect area = (arrow.Bounds() & mask.Bounds()) + skin.PositionOf(arrowId);
    CMemoryCanvas patch(area.Size());
    patch.BitBlt(Box({}, area.Size()), dc.Bitmap(), area.TopLeft());
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            patch.Bitmap().Row(y)[x] = Blend(patch.Bitmap().Row(y)[x], arrow.Row(y)[x], mask.Row(y)[x] & 0xFF);
    dc.BitBlt(area.TopLeft(), patch.Bitmap());
}

void DrawFullScreen(CDC& dc, const CImageStore& skin, const Picture& picture)
{
    DrawPicture(dc, picture, kScreen);
    if (picture.bitmap || picture.notice != Notice::None) {
        BlendArrow(dc, skin, kPreviousArrow, kPreviousArrowMask);
        BlendArrow(dc, skin, kNextArrow, kNextArrowMask);
    }
}

// The pad's cells: at rest, each arrow focused, each arrow pressed.
void DrawPad(CDC& dc, const CImageStore& skin, const Scene& scene)
{
    constexpr int kArrows = 4;
    const auto number = [](MainItem arrow) { return static_cast<int>(arrow) - static_cast<int>(MainItem::Up) + 1; };
    const int cell = scene.pressedArrow     ? kArrows + number(*scene.pressedArrow)
                     : IsArrow(scene.focus) ? number(scene.focus)
                                            : 0;
    skin.DrawCell(dc, kArrowPad, 1 + 2 * kArrows, cell, std::nullopt);
}

void DrawMain(CDC& dc, const CImageStore& skin, const Scene& scene)
{
    skin.Draw(dc, kMainBackground);
    DrawPicture(dc, scene.preview, kPreviewRect);
    skin.Draw(dc, scene.focus == MainItem::Preview ? kFocusedPreviewFrame : kPreviewFrame);
    DrawPad(dc, skin, scene);
    dc.DrawText(scene.captions.position, kPositionRect, DT_CENTRED, kFont, kLightBlue);
    DrawShortened(dc, scene.captions.folderName, kFolderNameRect, DT_BOTTOM, Bold(12), kWhite);
    DrawShortened(dc, scene.captions.fileName, kFileNameRect, DT_BOTTOM, Bold(12), kWhite);
}

void DrawScrollBar(CDC& dc, const CImageStore& skin, const ListPlace& list)
{
    if (list.count <= ListPlace::kRows)
        return;
    const CPoint top{452, 43 + list.ThumbOffset()};
    const CSize middle{skin.FindImage(kThumbMiddle).Width(), list.ThumbLength() - ListPlace::kShortestThumb};
    constexpr int kCapHeight = 4;
    skin.DrawAt(dc, kThumbTop, top);
    skin.DrawPart(dc, kThumbMiddle, Box(top + CPoint{0, kCapHeight}, middle), {});
    skin.DrawAt(dc, kThumbBottom, top + CPoint{0, kCapHeight + middle.cy});
}

void DrawTopLine(CDC& dc, const CImageStore& skin, const Scene& scene)
{
    dc.DrawText(u"Pictures", kTitleRect, DT_VCENTER, kFont, kLightBlue);
    dc.DrawText(ClockText(), kClockLabel.rect, kClockLabel.format, kClockLabel.font, kLightBlue);
    skin.Draw(dc, kBattery + scene.batteryLevel);
    if (scene.onExternalPower)
        skin.Draw(dc, kExternalPower);
}

}

void Scene::Draw(CDC& dc, const CImageStore& skin) const
{
    if (page == Page::FullScreen)
        return DrawFullScreen(dc, skin, fullScreen);

    // Nothing of the last screen stays, even when the skin lacks a background.
    dc.FillSolidRect(kScreen, kBlack);
    if (page == Page::Main)
        DrawMain(dc, skin, *this);
    else
        skin.Draw(dc, page == Page::Files ? kFileListBackground : kFolderListBackground);
    if (page == Page::Folders || page == Page::Files)
        DrawScrollBar(dc, skin, list);
    DrawTopLine(dc, skin, *this);
}

}
