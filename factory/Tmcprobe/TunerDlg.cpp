#include "factory/Tmcprobe/TunerDlg.h"

#include "platform/Format.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/MessageBox.h"

namespace tmcprobe {
namespace {

using enum ControlKind;

enum Id : UINT { kSeekDown = 1002, kStepDown, kStepUp, kSeekUp, kFrequency, kStation, kSensitivity = 1013 };
enum Timer : UINT { kPollTimer = 1, kReplyTimer };

constexpr ControlTemplate kControls[] = {
    {Group, IDC_STATIC, Box(0, 0, 200, 90), u"TunerControl"},
    {Button, kSeekDown, Box(10, 15, 20, 15), u"<<"},
    {Button, kStepDown, Box(35, 15, 20, 15), u"<"},
    {CentredText, kFrequency, Box(71, 18, 61, 8)},
    {Button, kStepUp, Box(145, 15, 20, 15), u">"},
    {Button, kSeekUp, Box(170, 15, 20, 15), u">>"},
    {CentredText, kStation, Box(58, 38, 87, 8)},
    {Text, IDC_STATIC, Box(75, 58, 34, 8), u"Sensitivity:"},
    {DropList, kSensitivity, Box(115, 55, 75, 66)},
    {DefaultButton, IDCANCEL, Box(73, 95, 58, 20), u"E&xit"},
};

constexpr UINT kPollPeriod = 40;
constexpr UINT kReplyTime = 200;

}

CTunerDlg::CTunerDlg(const CSerialPort& port, int portNumber)
    : CDialog({Format("TMC Test (COM{})", portNumber), {200, 120}, kControls, WS_CAPTION | WS_SYSMENU}), m_port(port)
{
    OnCommand(kStepDown, [this] { SendModuleCommand(m_tuner.StepDown()); });
    OnCommand(kStepUp, [this] { SendModuleCommand(m_tuner.StepUp()); });
    OnCommand(kSeekDown, [this] { SendModuleCommand(m_tuner.SeekDown(Sensitivity())); });
    OnCommand(kSeekUp, [this] { SendModuleCommand(m_tuner.SeekUp(Sensitivity())); });
}

void CTunerDlg::OnInitDialog()
{
    auto& sensitivity = GetDlgItem<CComboBox>(kSensitivity);
    for (const CStringView choice : {u"<Default>", u"High", u"Medium", u"Low"})
        sensitivity.AddString(choice);
    sensitivity.SetCurSel(0);
    GetDlgItem(kStation).SetFont(Bold(25));
    SetTimer(kPollTimer, kPollPeriod);
    ShowTuner();
}

void CTunerDlg::OnTimer(UINT id)
{
    if (id == kPollTimer)
        return PollPort();
    KillTimer(kReplyTimer);
    if (m_tuner.IsPending()) {
        m_tuner.GiveUp();
        Warn(u"No reply from Fenra");
    }
}

void CTunerDlg::SendModuleCommand(const CommandFrame& frame)
{
    ShowTuner();
    SetTimer(kReplyTimer, kReplyTime);
    m_port.Write(frame);
}

void CTunerDlg::PollPort()
{
    constexpr DWORD kChunk = 32;
    Bytes arrived;
    for (bool more = true; more;) {
        const Bytes chunk = m_port.Read(kChunk).value_or(Bytes());
        arrived.insert(arrived.end(), chunk.begin(), chunk.end());
        more = chunk.size() == kChunk;
    }
    const auto refused = m_tuner.Receive(arrived);
    ShowTuner();
    if (refused)
        Warn(Format("Fenra: Error processing command '{}'!", *refused));
}

void CTunerDlg::ShowTuner()
{
    SetDlgItemText(kFrequency, m_tuner.FrequencyText());
    SetDlgItemText(kStation, m_tuner.StationName());
}

// Timers go on under a message box, and must not open another. What arrives meanwhile waits in the port.
void CTunerDlg::Warn(CStringView text)
{
    KillTimer(kPollTimer);
    KillTimer(kReplyTimer);
    MessageBox(this, text, u"Warning", MB_ICONEXCLAMATION);
    SetTimer(kPollTimer, kPollPeriod);
}

BYTE CTunerDlg::Sensitivity() const
{
    return static_cast<BYTE>(GetDlgItem<CComboBox>(kSensitivity).GetCurSel());
}

}
