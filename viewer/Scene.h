#pragma once

#include "appkit/ImageStore.h"
#include "base/places/Viewer.h"
#include "viewer/ListPlace.h"
#include "viewer/Picture.h"

namespace viewer {

enum class Page { Main, FullScreen, Folders, Files, Settings };

// The main screen's items in the order in which the keys walk them.
enum class MainItem { Preview, Up, Down, Left, Right, Back, SlideShow, Settings, Count };

constexpr bool IsArrow(MainItem item)
{
    return item >= MainItem::Up && item <= MainItem::Right;
}

inline constexpr CRect kPreviewRect = places::viewer::kPreview;
inline constexpr CRect kPadArea = places::viewer::kPad;
inline constexpr CRect kStatusArea{354, 8, 470, 28};

// Everything that shows beneath the buttons and the lists.
struct Scene {
    struct Captions {
        CString position;
        CString folderName;
        CString fileName;
    };

    Page page = Page::Main;
    Picture preview{.notice = Notice::NoImages};
    Picture fullScreen;
    Captions captions;
    MainItem focus = MainItem::Right;
    std::optional<MainItem> pressedArrow;
    ListPlace list;
    int batteryLevel = 0;
    bool onExternalPower = false;

    void Draw(CDC& dc, const CImageStore& skin) const;
};

}
