#include "art/Gallery.h"
#include "base/places/Music.h"

// The music player's Browse, Now Playing and scan screens.
namespace art {
namespace {

using places::music::kList, places::music::kScrollTrack;
constexpr BarPlace kRepeat{places::music::kRepeat, {4, 4, 156, 37}};
constexpr BarPlace kShuffle{places::music::kShuffle, {4, 4, 156, 37}};

struct Transport {
    const char* file;
    const char* icon;
    Point at;
};
constexpr Transport kTransport[] = {{"icon_play", "play_arrow", places::music::kPlay},
                                    {"icon_stop", "stop", places::music::kStop},
                                    {"icon_rewind", "skip_previous", places::music::kPrevious},
                                    {"icon_fast-forward", "skip_next", places::music::kNext}};

// Captions on the bottom bar turn dark with the focus.
Colour BarFill(State state)
{
    return state == State::Focused ? kLight : FillOf(state);
}

Picture RoundButton(const char* icon, State state)
{
    return Picture({34, 34}, kPanel).Disc({17, 17}, 17, FillOf(state)).Icon(icon, {17, 17}, 24);
}

Picture Category(State state)
{
    return Button({136, 35}, Box(0, 0, 136, 35), FillOf(state), {}, kBackground);
}

Picture Toggle(const BarPlace& place, bool checked, State state)
{
    const Colour ink = state == State::Focused ? kDarkText : checked ? kLight : kMuted;
    return BarButton(place, BarFill(state)).Icon(checked ? "check_box" : "check_box_outline_blank", {138, 21}, 20, ink);
}

Picture Equalizer(State state)
{
    return Button({119, 23}, Box(0, 0, 119, 23), FillOf(state), {}, kBackgroundTop)
        .Icon("equalizer", {20, 11}, 18, kLight);
}

Picture Row(State state)
{
    return Button({288, 37}, {2, 2, 288, 35}, FillOf(state));
}

Picture WithPanel()
{
    return BarBackdrop().Rounded(kList, kPanel).Paste(BarButton(kBarRight, kRest), kBarRight.rect.TopLeft());
}

Picture ScrollPill(Colour colour, Colour behind)
{
    return Picture(kScrollTrack.Size(), behind).Rounded({2, 0, 8, kScrollTrack.Height()}, colour, 3);
}

Picture ListField()
{
    Picture screen = WithPanel().Paste(ScrollPill(kRest, kPanel), kScrollTrack.TopLeft());
    for (int row = 1; row < 5; ++row)
        screen.Fill(Box(kList.left + 12, kList.top + 37 * row - 1, 266, 1), kRest);
    return screen.Part(kList);
}

Picture BrowseBackground()
{
    Picture screen = WithPanel();
    for (int index = 0; index < 5; ++index)
        screen.Paste(Category(State::Normal), {11, 36 + 37 * index});
    for (const BarPlace& place : {kRepeat, kShuffle})
        screen.Paste(Toggle(place, false, State::Normal), place.rect.TopLeft());
    return screen;
}

Picture PlayingBackground()
{
    Picture screen = WithPanel().Disc({85, 150}, 73, kPanel);
    for (const Transport& button : kTransport)
        screen.Paste(RoundButton(button.icon, State::Normal), button.at);
    // A track without a picture shows this in its place.
    screen.Icon("music_note", {423, 174}, 64, kRest);
    return screen.Rounded({84, 235, 399, 269}, kLight).Rounded({90, 243, 391, 247}, kMuted, 2);
}

void DrawButtons(const Gallery& gallery)
{
    gallery.SkinButton("MP3/btn_equalizer", Equalizer);
    gallery.SkinButton("MP3/btn_bottom-back",
                       [](State state) { return BarButton(kBarLeft, FillOf(state), "arrow_back"); });
    for (const State state : {State::Pressed, State::Focused}) {
        const std::string ending = state == State::Pressed ? "_p" : "_f";
        const std::string capitalEnding = state == State::Pressed ? "_P" : "_f";
        for (const Transport& button : kTransport)
            gallery.Skin("MP3/" + (button.file + ending), RoundButton(button.icon, state));
        gallery.Skin("MP3/btn_play-list-left" + ending, Category(state));
        gallery.Skin("MP3/btn_play-list-right" + ending, Row(state));
        gallery.Skin("MP3/btn_bottom-right" + ending, BarButton(kBarRight, BarFill(state)));
        gallery.Skin("MP3/btn_bottom-play-left" + capitalEnding, Toggle(kRepeat, false, state));
        gallery.Skin("MP3/btn_bottom-play-left-check" + capitalEnding, Toggle(kRepeat, true, state));
        gallery.Skin("MP3/btn_bottom-play-right" + capitalEnding, Toggle(kShuffle, false, state));
        gallery.Skin("MP3/btn_bottom-play-right-check" + ending, Toggle(kShuffle, true, state));
    }
    gallery.Skin("MP3/btn_bottom-play-left-check", Toggle(kRepeat, true, State::Normal));
    gallery.Skin("MP3/btn_bottom-play-right-check", Toggle(kShuffle, true, State::Normal));
}

void DrawSliders(const Gallery& gallery)
{
    const Picture thumb = ScrollPill(kLight, kPanel);
    gallery.Skin("MP3/Scroll_bar_bg", ListField().Part(kScrollTrack - kList.TopLeft()));
    gallery.Skin("MP3/pct_slider-top", thumb.Part({0, 0, 10, 6}));
    gallery.Skin("MP3/pct_slider-middle", thumb.Part({0, 6, 10, 167}));
    gallery.Skin("MP3/pct_slider-below", thumb.Part({0, 167, 10, 173}));
    gallery.Skin("MP3/progress_bar", Button({31, 12}, Box(0, 0, 31, 12), kDarkText, {}, kLight));
}

const Collection kMusicPlayer([](const Gallery& gallery) {
    gallery.Skin("MP3/background_play", Backdrop().Icon("library_music", {240, 190}, 56, kFocused));
    gallery.Skin("MP3/background_play-1", BrowseBackground());
    gallery.Skin("MP3/background_play-3", PlayingBackground());
    gallery.Skin("MP3/field_play-list2", ListField());
    gallery.Skin("MP3/field_play-list-small", ListField());
    gallery.Skin("MP3/icon_batterie", BatteryStrip());
    gallery.Skin("MP3/overlay_play", RoundButton("play_arrow", State::Normal));
    gallery.Skin("MP3/overlay_stop", RoundButton("stop", State::Normal));
    DrawButtons(gallery);
    DrawSliders(gallery);
});

}
}
