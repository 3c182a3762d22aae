#pragma once

#include "mp3/PlayerCore.h"
#include "mp3/PlayerScreen.h"

namespace mp3 {

// The Now Playing screen: the current track and the buttons that work it or, in list mode, the play order.
class CNowPlayingCtrl : public CPlayerScreen {
public:
    enum Button { kNext, kPlay, kBrowse, kStop, kPrevious, kExit, kEqualizer };

    CNowPlayingCtrl(CBrowserPainter& painter, CPlayerCore& core) : CPlayerScreen(painter), m_core(core) {}

    bool Create(CWnd& frame);
    void Show();
    void ShowPreset();

    // Follows a new or reordered play order.
    void ShowOrder();
    void ShowNewLibrary();
    void Clear();
    void SetListMode(bool on);
    void PlayCurrent();
    // In the track's place, as the other faults are.
    void TellNotSaved();

    void OnButton(int button);
    void OnRowChosen(int row);
    void OnTouch(CPoint point);
    void OnPosition(TrackTimes times);
    void OnGraphEvent();
    void OnSchedule();

private:
    // NowPlayingCtrl.cpp: the playing of tracks
    void Play();
    void StopTrack();
    void Step(int direction);
    void Schedule();
    bool LoadTrackInfo();
    bool CanEnterList() const;

    // NowPlayingView.cpp: what the screen shows
    void ShowTexts();
    void ShowTexts(CStringView title, CStringView artist);
    void ShowFault(CStringView fault, CStringView name = {});
    void ShowTrack(const TrackRecord& track);
    void ShowPlace();
    void ShowTimes(TrackTimes times);
    void ShowPosition(TrackTimes times);
    void ShowArt(CBitmap art);
    void DrawProgress();
    void DrawArt();
    CString LibraryArtist(const TrackRecord& track) const;

    static constexpr CRect kTextArea{183, 65, 468, 111};
    static constexpr CRect kProgressBar{87, 239, 394, 251};
    static constexpr int kProgressTravel = 276;

    CPlayerCore& m_core;
    CString m_strTitle; // both are kept while the list hides them
    CString m_strArtist;
    TrackTimes m_times;
    CBitmap m_art;
};

}
