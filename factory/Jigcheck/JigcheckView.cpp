#include "factory/Jigcheck/JigcheckView.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "platform/Format.h"
#include "platform/Process.h"
#include "platform/Sound.h"
#include "platform/controls/Labels.h"

namespace jigcheck {
namespace {

using enum ControlKind;

enum Id : UINT {
    kTmcResult = 1002,
    kLeft = 1004,
    kFrequency = 1005,
    kRight = 1006,
    kExit = 1007,
    kPower = 1008,
    kDimming = 1012,
    kMuteTest = 1013,
    kLed = 1014,
    kLineOutTest = 1015,
    kTmcTest = 1016,
    kQuieter = 1020,
    kLouder = 1021,
    kVolume = 1022,
};

constexpr ControlTemplate kControls[] = {
    {Button, kTmcTest, Box(7, 7, 128, 28), u"TMC TEST"},
    {Edit, kTmcResult, Box(7, 38, 127, 14)},
    {Text, IDC_STATIC, Box(8, 58, 23, 8), u"VEXA :"},
    {Edit, kFrequency, Box(6, 68, 57, 14)},
    {Edit, kPower, Box(65, 68, 62, 14)},
    {Text, IDC_STATIC, Box(8, 90, 36, 8), u"DIMMING :"},
    {Edit, kDimming, Box(6, 101, 121, 14)},
    {Button, kMuteTest, Box(135, 7, 128, 28), u"MUTE TEST"},
    {Edit, kLed, Box(136, 38, 127, 14)},
    {Button, kLineOutTest, Box(135, 54, 128, 17), u"LINEOUT TEST"},
    {Group, IDC_STATIC, Box(133, 70, 130, 73)},
    {CentredText, kLeft, Box(137, 76, 52, 18), u"LEFT"},
    {CentredText, kRight, Box(203, 76, 54, 18), u"RIGHT"},
    {TrackBar, kVolume, Box(137, 100, 119, 10)},
    {Button, kExit, Box(7, 119, 122, 24), u"EXIT"},
    {Button, kQuieter, Box(139, 114, 57, 28), u"VOL -"},
    {Button, kLouder, Box(199, 114, 57, 28), u"VOL +"},
};

constexpr int kLoudest = 10;

// From the line-out thread; wParam holds the channels that sound.
constexpr UINT UM_HIGHLIGHT = WM_USER + 1;
enum Channel : WPARAM { kLeftChannel = 1, kRightChannel = 2 };

void RunLineOutTest(HWND view)
{
    const auto play = [view](WPARAM channels, CStringView path) {
        PostMessage(view, UM_HIGHLIGHT, channels);
        sndPlaySound(path, 0);
    };
    play(kLeftChannel | kRightChannel, u"\\ResidentFlash\\System\\TEST2.wav");
    if (Sleep(500))
        play(kLeftChannel, u"\\ResidentFlash\\System\\left.wav");
    if (Sleep(500))
        play(kRightChannel, u"\\ResidentFlash\\System\\right.wav");
    PostMessage(view, UM_HIGHLIGHT, 0);
}

}

bool CJigcheckView::OnCreate()
{
    CreateControls(kControls);
    MapCommands();
    Highlight(0);
    Slider().SetRange(0, kLoudest);
    Slider().SetPos(kLoudest / 2);

    KORVEL_Init();
    PULSE_Init();
    DIM_Init(GetParent()->GetSafeHwnd());
    SetMute(false);
    SetTimer(1, 500);
    return true;
}

void CJigcheckView::MapCommands()
{
    OnCommand(kTmcTest, [] { CreateProcess(u"\\ResidentFlash\\System\\Fenrax.exe"); });
    OnCommand(kMuteTest, [this] { SetMute(!m_bMuted); });
    OnCommand(kLineOutTest, [this] { OnLineOutTest(); });
    OnCommand(kQuieter, [this] { SetVolume(Slider().GetPos() - 1); });
    OnCommand(kLouder, [this] { SetVolume(Slider().GetPos() + 1); });
    OnCommand(kExit, [this] { OnExit(); });
    OnMessage(UM_HIGHLIGHT, [this](WPARAM channels, LPARAM) { Highlight(channels); });
}

// However the test ends, the tools that follow find the device as a good one is on the line: the mute line open
// (this test opened it at its start) and the full level, which is also where EXIT puts the volume.
void CJigcheckView::OnDestroy()
{
    m_lineOut.Stop();
    KORVEL_SetAudioMute(false);
    KORVEL_SetVolume(kLoudest);
    KORVEL_DeInit();
    PULSE_DeInit();
    DIM_DeInit();
}

void CJigcheckView::OnTimer(UINT)
{
    int hertz = 0;
    const bool externalPower = PULSE_GetFrequency(&hertz);
    SetDlgItemText(kFrequency, Format("{}", hertz));
    SetDlgItemText(kPower, externalPower ? u"ON" : u"OFF");
}

void CJigcheckView::ShowDimming(bool active)
{
    SetDlgItemText(kDimming, active ? u"HIGH" : u"LOW");
}

// The jig shows the mute line with an LED.
void CJigcheckView::SetMute(bool muted)
{
    m_bMuted = muted;
    KORVEL_SetAudioMute(muted);
    SetDlgItemText(kLed, muted ? u"LED ON" : u"LED OFF");
}

void CJigcheckView::SetVolume(int level)
{
    Slider().SetPos(level);
    KORVEL_SetVolume(Slider().GetPos());
}

void CJigcheckView::OnLineOutTest()
{
    if (m_lineOut.IsRunning())
        return;
    SetVolume(Slider().GetPos());
    m_lineOut = CWinThread([view = GetSafeHwnd()] { RunLineOutTest(view); });
}

void CJigcheckView::OnExit()
{
    SetVolume(kLoudest);
    GetParent()->PostMessage(WM_CLOSE);
}

void CJigcheckView::Highlight(WPARAM channels)
{
    for (const auto& [id, channel] : {std::pair(kLeft, kLeftChannel), std::pair(kRight, kRightChannel)}) {
        auto& label = GetDlgItem<CStatic>(id);
        if (channels & channel)
            label.SetColours(look::kText, RGB(0, 0, 128), look::kLight);
        else
            label.SetColours(look::kMuted);
    }
}

CSliderCtrl& CJigcheckView::Slider() const
{
    return GetDlgItem<CSliderCtrl>(kVolume);
}

}
