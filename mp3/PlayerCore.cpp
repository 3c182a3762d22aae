#include "mp3/PlayerCore.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "mp3/Equalizer.h"
#include "mp3/Messages.h"
#include "platform/Debug.h"
#include "platform/File.h"
#include "platform/Time.h"

namespace mp3 {
namespace {

constexpr CStringView kConfigFile = u"\\ResidentFlash\\System\\MP3.cfg";

// While no music plays, the other programs' sounds get the device's whole range.
constexpr int kFullDeviceVolume = 10;
constexpr int kLevelUnderGuidance = 3000;

}

CPlayerCore::CPlayerCore() : m_order(GetTickCount())
{
    KORVEL_Init();
}

CPlayerCore::~CPlayerCore()
{
    KORVEL_DeInit();
}

void CPlayerCore::Start(HWND owner)
{
    m_config = Mp3Config::Parse(ReadFile(kConfigFile, sizeof m_config).value_or(Bytes()));
    m_nVolume = m_config.volume;
    ApplyEqualizer(m_config.preset);
    m_graph.SetOwner(owner);
    m_resumeWatch.emplace([this] { OnResume(); });
    m_volumeThread = CWinThread([this] { ApplyKeyVolumes(); });
    m_positionThread = CWinThread([this, owner] { ReportPositions(owner); });
}

void CPlayerCore::Shutdown()
{
    m_positionThread.Stop();
    m_volumeThread.Stop();
    m_resumeWatch.reset();
    SaveSettings();
    m_graph.Release();
    if (!m_bStopped.exchange(true))
        Sleep(100); // the last of the music must be out before the volume goes up
    KORVEL_SetVolume(kFullDeviceVolume);
    ApplyEqualizer(kFlatPreset);
}

bool CPlayerCore::SaveSettings() const
{
    return ReplaceFile(kConfigFile, BytesOf(m_config));
}

void CPlayerCore::ScanMedia()
{
    BuildOrder({});
    m_library = {}; // first, so that two libraries never share the memory
    m_library = CLibrary::Scan();
}

void CPlayerCore::ClearLibrary()
{
    if (!m_bStopped)
        Stop();
    m_graph.Release();
    BuildOrder({});
    m_library = {};
}

void CPlayerCore::BuildOrder(std::vector<int> ids, std::optional<CTrackList> playlist)
{
    m_playlist = std::move(playlist);
    m_order.Assign(std::move(ids));
    if (m_config.shuffle)
        m_order.Shuffle();
}

void CPlayerCore::ReorderForShuffle()
{
    if (m_config.shuffle)
        return m_order.Shuffle();
    if (!m_playlist)
        return m_order.SortByTitle(m_library.tracks);
    m_order.RestorePlaylistOrder();
    for (int position = 0; const int id : m_order.Ids())
        DebugPrint("MP3/ [{}] {}, {}\r\n", position++, id, m_playlist->NameOf(id));
}

std::optional<TrackRecord> CPlayerCore::CurrentTrack() const
{
    return GetAt(OrderedList(), m_order.CurrentId().value_or(-1));
}

bool CPlayerCore::Step(int direction)
{
    if (m_order.MoveTo(m_order.Position() + direction))
        return true;
    if (m_config.repeat == Mp3Config::kRepeatOff || !m_order.MoveTo(direction > 0 ? 0 : m_order.GetCount() - 1))
        return false;
    if (direction > 0 && m_config.shuffle)
        m_order.Shuffle();
    return true;
}

void CPlayerCore::Play()
{
    Change(m_bStopped, false);
    m_graph.Run();
}

void CPlayerCore::Stop()
{
    const std::lock_guard guard(m_lock);
    m_graph.Stop();
    Change(m_bStopped, true);
}

void CPlayerCore::PauseUntilResume()
{
    if (!m_bStopped)
        m_graph.Pause();
}

void CPlayerCore::ToggleRepeat()
{
    m_config.repeat = m_config.repeat == Mp3Config::kRepeatOff ? Mp3Config::kRepeatAll : Mp3Config::kRepeatOff;
}

void CPlayerCore::NextPreset()
{
    m_config.preset = IsPreset(m_config.preset + 1) ? m_config.preset + 1 : kFlatPreset;
    ApplyEqualizer(m_config.preset);
}

void CPlayerCore::StepVolume(int step, bool fromKey)
{
    m_config.volume = std::clamp(m_config.volume + step, 0, Mp3Config::kLoudest);
    if (m_nVolume.exchange(m_config.volume) != m_config.volume)
        fromKey ? m_volumeKey.SetEvent() : ApplyVolume();
}

void CPlayerCore::Change(std::atomic<bool>& flag, bool value)
{
    flag = value;
    ApplyVolume();
}

// Muting and guidance act on the graph alone, because the device's volume is then the video's or the guidance's.
void CPlayerCore::ApplyVolume()
{
    const std::lock_guard guard(m_lock);
    if (m_bStopped) {
        if (!m_bMuted && !m_bGuidance)
            KORVEL_SetVolume(kFullDeviceVolume);
    } else if (m_bMuted || m_bGuidance) {
        m_graph.SetVolumeLevel(m_bMuted || m_nVolume == 0 ? 0 : kLevelUnderGuidance);
    } else {
        KORVEL_SetVolume(m_nVolume / 2);
        m_graph.SetVolumeLevel(CGraphPlayer::kFullLevel);
    }
}

void CPlayerCore::ApplyKeyVolumes()
{
    while (WaitForSingleObject(m_volumeKey))
        ApplyVolume();
}

void CPlayerCore::ReportPositions(HWND owner)
{
    while (Sleep(1000)) {
        if (m_graph.GetState() == State_Running) {
            const auto [duration, position] = m_graph.GetTimes();
            PostMessage(owner, UM_POSITION, duration, position);
        }
    }
}

// The drivers need a while after a wake-up.
void CPlayerCore::OnResume()
{
    constexpr int kAttempts = 11;
    if (m_bStopped || !Sleep(2000))
        return;
    ApplyVolume();
    for (int attempt = 0; attempt < kAttempts; ++attempt)
        if (!RunAgain() || !Sleep(50))
            return;
    if (m_graph.GetState() != State_Running)
        DebugPrint("MP3/ << resume failed >>\r\n");
}

// False when there is no need: the graph runs, or the user has stopped the track meanwhile.
bool CPlayerCore::RunAgain()
{
    const std::lock_guard guard(m_lock);
    if (m_bStopped || m_graph.GetState() == State_Running)
        return false;
    m_graph.Run();
    DebugPrint("!");
    return true;
}

}
