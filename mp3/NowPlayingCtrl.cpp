#include "mp3/NowPlayingCtrl.h"

#include "platform/File.h"

namespace mp3 {

void CNowPlayingCtrl::ShowNewLibrary()
{
    ShowOrder();
    SetListMode(CanEnterList());
    Schedule();
}

void CNowPlayingCtrl::Clear()
{
    ShowOrder();
    SetListMode(false);
    ShowTexts();
}

// The list would give a shuffled order away.
bool CNowPlayingCtrl::CanEnterList() const
{
    return !m_core.Library().tracks.IsEmpty() && !m_core.Config().shuffle;
}

void CNowPlayingCtrl::OnButton(int button)
{
    switch (button) {
    case kNext: return Step(1);
    case kPrevious: return Step(-1);
    case kPlay: return Play();
    case kStop: return m_core.CurrentTrack() ? StopTrack() : void();
    case kBrowse: return SwitchTo(kBrowseScreen);
    case kExit: return Exit();
    case kEqualizer: m_core.NextPreset(); return ShowPreset();
    default: return;
    }
}

void CNowPlayingCtrl::OnRowChosen(int row)
{
    if (!m_core.Order().MoveTo(row))
        return;
    ShowPlace();
    PlayCurrent();
    SetListMode(false);
}

void CNowPlayingCtrl::OnTouch(CPoint point)
{
    if (!IsListShown() && CanEnterList() && kTextArea.PtInRect(point))
        SetListMode(true);
    if (kProgressBar.Deflated(0, -5).PtInRect(point)) {
        const std::int64_t offset = std::min(point.x - kProgressBar.left, kProgressTravel);
        m_core.Graph().Seek(static_cast<int>(offset * m_core.Graph().GetTimes().duration / kProgressTravel));
    }
    PageList(point);
}

// A report may still have been on its way when the track was stopped.
void CNowPlayingCtrl::OnPosition(TrackTimes times)
{
    if (!m_core.IsStopped())
        ShowPosition(times);
}

void CNowPlayingCtrl::OnGraphEvent()
{
    if (m_core.Graph().TakeEndOfTrack())
        Step(1);
}

void CNowPlayingCtrl::Step(int direction)
{
    if (!m_core.CurrentTrack())
        return;
    if (!m_core.Step(direction))
        return StopTrack();
    Schedule();
    // Starting over may have shuffled the order anew.
    m_core.Order().Position() == 0 ? ShowOrder() : ShowPlace();
}

// The title changes at once but the file only after a second, so that the user can skip over several.
void CNowPlayingCtrl::Schedule()
{
    GetParent()->SetTimer(kTrackTimer, 1000);
    ShowTexts();
}

void CNowPlayingCtrl::OnSchedule()
{
    GetParent()->KillTimer(kTrackTimer);
    if (m_core.IsStopped())
        LoadTrackInfo();
    else
        PlayCurrent();
}

void CNowPlayingCtrl::Play()
{
    if (!m_core.CurrentTrack() || !m_core.IsStopped())
        return;
    if (IsListShown() && m_core.Order().MoveTo(GetSelectedIndex()))
        ShowPlace();
    PlayCurrent();
}

void CNowPlayingCtrl::PlayCurrent()
{
    GetParent()->KillTimer(kTrackTimer); // or it would start the track a second time
    // The graph that told the track's length plays it, so the file is opened once.
    if (LoadTrackInfo())
        m_core.Play();
    else
        StopTrack();
}

void CNowPlayingCtrl::StopTrack()
{
    ShowPosition({.duration = m_times.duration});
    m_core.Stop();
}

bool CNowPlayingCtrl::LoadTrackInfo()
{
    const auto track = m_core.CurrentTrack();
    if (!track || m_core.Library().tracks.IsEmpty()) {
        ShowTexts();
    } else if (!GetFileAttributes(track->Path())) {
        m_core.Stop();
        ShowFault(u"File Not Found");
    } else if (!m_core.Graph().Probe(track->Path())) {
        ShowFault(u"Invalid File", track->name);
    } else {
        ShowTrack(*track);
        return true;
    }
    return false;
}

}
