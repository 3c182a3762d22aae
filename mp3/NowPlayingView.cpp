#include "mp3/NowPlayingCtrl.h"

#include "appkit/ScreenParts.h"
#include "base/places/Music.h"
#include "mp3/AlbumArt.h"
#include "mp3/Equalizer.h"
#include "mp3/Skin.h"
#include "mp3/Views.h"
#include "platform/Format.h"

namespace mp3 {
namespace {

constexpr UINT kWindowId = 1002;
constexpr CRect kArtArea = Box({378, 129}, kArtSize);

enum Label { kTotalTime = 0, kElapsedTime = 1, kTrackTitle = 3, kTrackArtist = 4, kPlace = 5 };

BrowserButton RoundButton(CPoint at, int pressedImage, int focusedImage, int focusKey)
{
    return {.rect = Box(at, {34, 34}), .images = {kNoImage, pressedImage, focusedImage}, .focusKey = focusKey};
}

BrowserButton EqualizerButton()
{
    return {.rect = Box(25, 37, 119, 23),
            .images = {image::kEqualizer, image::kEqualizerPressed, image::kEqualizerFocused},
            .focusKey = 80,
            .caption = BrowserCaption{.font = Bold(16), .rect = Box(37, 0, 82, 23)}};
}

std::map<int, BrowserLabel> Labels()
{
    return {{kTotalTime, {Box(350, 251, 51, 17), DT_CENTRED, kNavy, Bold(16)}},
            {kElapsedTime, {Box(82, 251, 51, 17), DT_CENTRED, kNavy, Bold(16)}},
            {kTrackTitle, {Box(183, 65, 285, 22)}},
            {kTrackArtist, {.rect = Box(183, 91, 285, 20), .font = Bold(16)}},
            {kPlace, {Box(227, 1, 82, 20), DT_CENTRED, kLightBlue, Bold(16)}}};
}

CString TimeText(int seconds)
{
    return Format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}

bool CNowPlayingCtrl::Create(CWnd& frame)
{
    BrowserLayout layout{
        .background = image::kPlayingBackground,
        .buttons = {{kPlay, RoundButton(places::music::kPlay, image::kPlayPressed, image::kPlayFocused, 10)},
                    {kStop, RoundButton(places::music::kStop, image::kStopPressed, image::kStopFocused, 20)},
                    {kPrevious,
                     RoundButton(places::music::kPrevious, image::kPreviousPressed, image::kPreviousFocused, 30)},
                    {kNext, RoundButton(places::music::kNext, image::kNextPressed, image::kNextFocused, 40)},
                    {kExit, ExitButton(60)},
                    {kBrowse, SwitchButton(u"Browse", 70)},
                    {kEqualizer, EqualizerButton()}},
        .labels = Labels(),
        .notify = {.buttonReleased = UM_PLAYING_BUTTON, .listItem = UM_PLAYING_ROW, .touchUp = UM_PLAYING_TOUCH},
        .focusKeys = kListKeys};
    layout.onPaint = [this](CDC&) {
        DrawProgress();
        DrawArt();
    };
    if (!CPlayerScreen::Create(frame, kWindowId, std::move(layout), image::kPlayingList, 50))
        return false;
    ShowTimes({});
    return true;
}

void CNowPlayingCtrl::Show()
{
    ResetPressState();
    BringToTop();
}

void CNowPlayingCtrl::ShowPreset()
{
    SetButtonCaption(kEqualizer, kPresets[m_core.Config().preset].name);
}

void CNowPlayingCtrl::SetListMode(bool on)
{
    Redraw(true);
    if (on)
        ResetPressState();
    ShowList(on);
    SetText(kTitleLabel, on ? u"Current Playlist" : u"Now Playing...");
    SetText(kTrackTitle, on ? CString() : m_strTitle);
    SetText(kTrackArtist, on ? CString() : m_strArtist);
    Redraw(false, kWholeWindow);
}

void CNowPlayingCtrl::ShowOrder()
{
    SetItems(m_core.Order().Ids(), [&core = m_core](int id) { return CString(core.OrderedList().NameOf(id)); });
    ShowPlace();
    Redraw(false, kList);
}

void CNowPlayingCtrl::ShowPlace()
{
    const CPlayOrder& order = m_core.Order();
    SetSelectedIndex(order.Position());
    SetText(kPlace, Format("{} / {}", order.GetCount() > 0 ? order.Position() + 1 : 0, order.GetCount()));
}

CString CNowPlayingCtrl::LibraryArtist(const TrackRecord& track) const
{
    const auto artist = m_core.Library().ArtistOf(track);
    return artist ? CString(artist->name) : CString();
}

// What is known of the current track without opening its file.
void CNowPlayingCtrl::ShowTexts()
{
    if (m_core.Library().tracks.IsEmpty())
        ShowFault(u"No entry available!");
    else if (const auto track = m_core.CurrentTrack())
        ShowTexts(track->name, LibraryArtist(*track));
}

void CNowPlayingCtrl::ShowTexts(CStringView title, CStringView artist)
{
    m_strTitle = title;
    m_strArtist = artist;
    if (IsListShown())
        return;
    SetText(kTrackTitle, title);
    SetText(kTrackArtist, artist);
}

void CNowPlayingCtrl::ShowFault(CStringView fault, CStringView name)
{
    ShowTexts(fault, name);
    ShowTimes({});
    ShowArt({});
}

void CNowPlayingCtrl::TellNotSaved()
{
    if (IsListShown())
        SetListMode(false);
    ShowTexts(u"Settings save Fail!", {});
}

void CNowPlayingCtrl::ShowTrack(const TrackRecord& track)
{
    CString artist;
    CBitmap art;
    if (track.type == TrackType::Mp3) {
        const CTagFile tags(track.Path());
        artist = m_core.IsFromPlaylist() ? tags.Read().artist : LibraryArtist(track);
        art = LoadArt(tags.Picture());
    }
    ShowTexts(track.name, artist.empty() ? kUnknownArtist : artist);
    ShowTimes({.duration = m_core.Graph().GetTimes().duration});
    ShowArt(art);
}

void CNowPlayingCtrl::ShowTimes(TrackTimes times)
{
    SetText(kTotalTime, TimeText(times.duration));
    ShowPosition(times);
}

void CNowPlayingCtrl::ShowPosition(TrackTimes times)
{
    m_times = times;
    SetText(kElapsedTime, TimeText(times.position));
    DrawProgress();
}

void CNowPlayingCtrl::ShowArt(CBitmap art)
{
    m_art = std::move(art);
    DrawArt();
}

// A track may outlast the length that was estimated for it.
void CNowPlayingCtrl::DrawProgress()
{
    const auto [duration, position] = m_times;
    const std::int64_t offset =
        duration > 0 ? std::clamp<std::int64_t>(position, 0, duration) * kProgressTravel / duration : 0;
    const CRect thumb = Box(kProgressBar.TopLeft(), {kProgressBar.Width() - kProgressTravel, kProgressBar.Height()});
    RestoreBackground(kProgressBar);
    DrawKeyed(image::kProgressThumb, thumb + CPoint{static_cast<int>(offset), 0});
}

void CNowPlayingCtrl::DrawArt()
{
    if (IsListShown())
        return;
    if (m_art)
        CClientDC(*this).BitBlt(kArtArea.TopLeft(), m_art);
    else
        RestoreBackground(kArtArea);
}

}
