#include "mp3/BrowseCtrl.h"

#include "base/places/Music.h"
#include "mp3/Playlist.h"
#include "mp3/Skin.h"

namespace mp3 {
namespace {

using enum CBrowseCtrl::Focus;

constexpr UINT kWindowId = 1001;
constexpr int kCheckedSet = 1;

struct Category {
    CStringView caption;
    View::Kind view;
};
constexpr Category kCategories[] = {{u"Album", View::kAlbums},
                                    {u"Artist", View::kArtists},
                                    {u"Genre", View::kGenres},
                                    {u"Playlist", View::kPlaylists},
                                    {u"Song", View::kAllTracks}};

constexpr bool IsCategory(int focus)
{
    return focus >= kAlbum && focus <= kSong;
}

constexpr int kStay = -1;
constexpr int kLastCategory = -2;

struct FocusMoves {
    int from;
    int left;
    int right;
    int up = kStay;
    int down = kStay;

    int For(UINT key) const
    {
        return key == VK_LEFT ? left : key == VK_RIGHT ? right : key == VK_UP ? up : key == VK_DOWN ? down : kStay;
    }
};
constexpr FocusMoves kBrowseFocusMap[] = {
    {kAlbum, kPlay, kListFocus, kSong, kArtist},
    {kArtist, kPlay, kListFocus, kAlbum, kGenre},
    {kGenre, kPlay, kListFocus, kArtist, kPlaylist},
    {kPlaylist, kPlay, kListFocus, kGenre, kSong},
    {kSong, kPlay, kListFocus, kPlaylist, kAlbum},
    {kListFocus, kLastCategory, kExit},
    {kExit, kListFocus, kRepeat},
    {kRepeat, kExit, kShuffle},
    {kShuffle, kRepeat, kPlay},
    {kPlay, kShuffle, kLastCategory},
};

BrowserButton CategoryButton(int index)
{
    return {.rect = Box(11, 36 + 37 * index, 136, 35),
            .images = {kNoImage, image::kCategoryPressed, image::kCategoryFocused},
            .focusKey = 10 * (index + 1),
            .caption = BrowserCaption{CString(kCategories[index].caption)}};
}

BrowserCaption ToggleCaption(CStringView text, int width)
{
    return {CString(text), {kWhite, kWhite, kNavy}, Bold(16), Box(4, 12, width, 20), DT_RIGHT | DT_VCENTER};
}

BrowserButton RepeatButton()
{
    return {.rect = places::music::kRepeat,
            .images = {kNoImage, image::kRepeatPressed, image::kRepeatFocused},
            .imageSets = {{kCheckedSet, {image::kRepeatOn, image::kRepeatOnPressed, image::kRepeatOnFocused}}},
            .focusKey = 80,
            .caption = ToggleCaption(u"Repeat", 115)};
}

BrowserButton ShuffleButton()
{
    return {.rect = places::music::kShuffle,
            .images = {kNoImage, image::kShufflePressed, image::kShuffleFocused},
            .imageSets = {{kCheckedSet, {image::kShuffleOn, image::kShuffleOnPressed, image::kShuffleOnFocused}}},
            .focusKey = 90,
            .caption = ToggleCaption(u"Shuffle", 106)};
}

}

CBrowseCtrl::CBrowseCtrl(CBrowserPainter& painter, CPlayerCore& core, CNowPlayingCtrl& nowPlaying)
    : CPlayerScreen(painter), m_core(core), m_nowPlaying(nowPlaying)
{
}

bool CBrowseCtrl::Create(CWnd& frame)
{
    BrowserLayout layout{
        .background = image::kBrowseBackground,
        .buttons = {{kRepeat, RepeatButton()},
                    {kShuffle, ShuffleButton()},
                    {kExit, ExitButton(70)},
                    {kPlay, SwitchButton(u"Play", 100)}},
        .counter = BrowserCounter{Box(227, 1, 82, 20)},
        .notify = {.buttonReleased = UM_BROWSE_BUTTON, .listItem = UM_BROWSE_ROW, .touchUp = UM_BROWSE_TOUCH},
        .focusKeys = BrowserKeys{.activate = VK_RETURN, .listUp = VK_UP, .listDown = VK_DOWN}};
    for (int button = kAlbum; IsCategory(button); ++button)
        layout.buttons.emplace(button, CategoryButton(button));
    return CPlayerScreen::Create(frame, kWindowId, std::move(layout), image::kBrowseList, 60) &&
           SetFocusToButton(m_nFocus);
}

void CBrowseCtrl::Show()
{
    m_bShuffleAtEntry = m_core.Config().shuffle;
    ResetPressState();
    ShowToggles();
    BringToTop();
}

void CBrowseCtrl::ShowToggles()
{
    SetButtonImageSet(kRepeat, m_core.Config().repeat == Mp3Config::kRepeatAll ? kCheckedSet : 0);
    SetButtonImageSet(kShuffle, m_core.Config().shuffle ? kCheckedSet : 0);
}

void CBrowseCtrl::ShowNewLibrary()
{
    ShowView({View::kAllTracks});
    BuildOrderFromView();
}

void CBrowseCtrl::Clear()
{
    m_entries = {};
    RemoveAllItems();
    Redraw(false, kList | kCounter);
}

void CBrowseCtrl::ShowView(const View& view)
{
    m_view = view;
    const CLibrary& library = m_core.Library();
    const auto playlist = view.kind == View::kPlaylist ? GetAt(library.playlists, view.chosen) : std::nullopt;
    m_entries = playlist ? ReadWplPlaylist(CString(playlist->folder), CString(playlist->name)) : CTrackList();

    auto [title, rows, text] = BuildView(view, library, m_entries);
    SetItems(std::move(rows), std::move(text));
    SetText(kTitleLabel, title);
    Redraw(false, kList | kCounter);
}

void CBrowseCtrl::OnButton(int button)
{
    NoteFocus(button);
    if (IsCategory(button)) {
        if (kCategories[button].view != m_view.kind)
            ShowView({kCategories[button].view});
    } else if (button == kRepeat || button == kShuffle) {
        button == kRepeat ? m_core.ToggleRepeat() : m_core.ToggleShuffle();
        ShowToggles();
    } else if (button == kExit) {
        Exit();
    } else if (button == kPlay) {
        ReturnToNowPlaying();
    }
}

void CBrowseCtrl::OnRowChosen(int data)
{
    MoveFocus(kListFocus);
    if (const auto inside = m_view.Inside(data))
        return ShowView(*inside);
    BuildOrderFromView();
    m_core.Order().MoveToId(data);
    m_nowPlaying.ShowOrder();
    m_nowPlaying.SetListMode(false);
    m_nowPlaying.PlayCurrent();
    SwitchTo(kNowPlayingScreen);
}

void CBrowseCtrl::BuildOrderFromView()
{
    m_orderView = m_view;
    std::vector<int> ids;
    for (int row = 0; row < GetItemCount(); ++row)
        ids.push_back(GetItem(row)->data);
    m_core.BuildOrder(std::move(ids), m_view.kind == View::kPlaylist ? std::optional(m_entries) : std::nullopt);
}

void CBrowseCtrl::ReturnToNowPlaying()
{
    if (const bool shuffle = m_core.Config().shuffle; shuffle != m_bShuffleAtEntry) {
        m_core.ReorderForShuffle();
        m_nowPlaying.ShowOrder();
        if (shuffle)
            m_nowPlaying.SetListMode(false);
    }
    SwitchTo(kNowPlayingScreen);
}

void CBrowseCtrl::SelectCurrentRow()
{
    if (const auto id = m_core.Order().CurrentId(); id && m_view == m_orderView)
        SelectItemByData(*id);
}

void CBrowseCtrl::OnArrowKey(UINT key)
{
    const auto* moves = std::ranges::find(kBrowseFocusMap, m_nFocus, &FocusMoves::from);
    if (const int target = moves == std::end(kBrowseFocusMap) ? kStay : moves->For(key); target != kStay)
        MoveFocus(target == kLastCategory ? m_nLastCategory : target);
}

void CBrowseCtrl::MoveFocus(int focus)
{
    NoteFocus(focus);
    if (focus == kListFocus)
        FocusList();
    else
        SetFocusToButton(focus);
}

void CBrowseCtrl::NoteFocus(int focus)
{
    m_nFocus = focus;
    if (IsCategory(focus))
        m_nLastCategory = focus;
}

}
