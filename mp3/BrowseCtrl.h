#pragma once

#include "mp3/NowPlayingCtrl.h"
#include "mp3/Views.h"

namespace mp3 {

// The Browse screen: the library by category, from which the user picks what to play.
class CBrowseCtrl : public CPlayerScreen {
public:
    // The buttons, and the list as the arrow keys know it.
    enum Focus { kAlbum, kArtist, kGenre, kPlaylist, kSong, kRepeat, kShuffle, kExit, kPlay = 10, kListFocus = 50 };

    CBrowseCtrl(CBrowserPainter& painter, CPlayerCore& core, CNowPlayingCtrl& nowPlaying);

    bool Create(CWnd& frame);
    void Show();

    // After a scan: All Tracks, which also becomes the play order.
    void ShowNewLibrary();
    void Clear();

    void OnButton(int button);
    void OnRowChosen(int data);
    void OnArrowKey(UINT key);
    void MoveFocus(int focus);

    // Selects the track that is playing, when the view is the one that it plays from.
    void SelectCurrentRow();

private:
    void ShowView(const View& view);
    void ShowToggles();
    void NoteFocus(int focus);
    void BuildOrderFromView();
    void ReturnToNowPlaying();

    CPlayerCore& m_core;
    CNowPlayingCtrl& m_nowPlaying;
    View m_view;
    View m_orderView;
    CTrackList m_entries; // of the playlist in view, which need not be the one that is playing
    bool m_bShuffleAtEntry = false;
    int m_nFocus = kSong;
    int m_nLastCategory = kSong;
};

}
