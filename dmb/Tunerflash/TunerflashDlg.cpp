#include "dmb/Tunerflash/TunerflashDlg.h"

#include "dmb/Tunerflash/FwImage.h"
#include "dmb/Tunerflash/FwPort.h"
#include "dmb/module/Module.h"
#include "platform/Debug.h"
#include "platform/controls/Bars.h"
#include "platform/controls/MessageBox.h"
#include "protocol/Hardware.h"

namespace tunerflash {
namespace {

using enum ControlKind;

enum Id : UINT {
    kSendingBar = 1000,
    kStoringBar = 1001,
    kStartButton = 1002,
    kVersion = 1004,
    kSendingLabel = 1005,
    kStoringLabel = 1006,
    kHowToUpdate = 1007,
    kHowNotTo = 1010,
    kExitButton = 1012,
};

constexpr CStringView kReading = u"읽기";

constexpr ControlTemplate kControls[] = {
    {Text, kVersion, Box(7, 11, 258, 8), u"DMB버전 :"},
    {Text, kHowToUpdate, Box(9, 19, 258, 8), u"DMB 펌웨어 업데이트를 원하시면 시작을 누르세요. 약 3분이 소요됩니다."},
    {Text, kHowNotTo, Box(7, 31, 258, 8), u"업데이트를 원하지 않으시면 SD Card에 player.rom 파일을 지우세요."},
    {Text, kSendingLabel, Box(7, 43, 180, 8), kReading},
    {Progress, kSendingBar, Box(7, 53, 258, 14)},
    {Text, kStoringLabel, Box(7, 74, 179, 8), u"쓰기"},
    {Progress, kStoringBar, Box(7, 83, 258, 14)},
    {DefaultButton, kStartButton, Box(78, 104, 50, 14), u"시작"},
    {Button, kExitButton, Box(133, 104, 50, 14), u"종료"},
};

constexpr CStringView kNoticeCaption = u"알림";
constexpr CStringView kQuestion =
    u"업데이트 중에는전원을 끄거나\r\n다른 버튼을 조작 하지 말아주십시요!\r\n\r\n업데이트를 시작하시겠습니까?";
constexpr CStringView kSuccess = u"업데이트가 완료되었습니다.\r\n시스템을 다시 시작하세요.";
constexpr CStringView kFailure = u"SD카드에 업데이트 파일이 없습니다.\r\nSD카드 루트에 파일이 있는지 확인해 주십시요!";

constexpr CStringView kImagePath = u"\\SDMMC DISK\\player.rom";
constexpr DWORD kModuleStartTime = 5000;

void SwitchModule(bool on)
{
    if (dmb::API_SetDMBChannel(on))
        DebugPrint("API_SetDMBChannel : {:d}\r\n", on);
}

}

CTunerflashDlg::CTunerflashDlg() : CDialog({u"DMB 펌웨어 업데이트", {272, 132}, kControls, WS_CAPTION | WS_SYSMENU}) {}

void CTunerflashDlg::OnInitDialog()
{
    SetDlgItemText(kVersion, {}); // the module does not tell it
    OnCommand(kStartButton, [this] { OnStart(); });
    OnCommand(kExitButton, [this] { PostMessage(WM_CLOSE); });
    SwitchModule(true);
    Sleep(kModuleStartTime);
}

void CTunerflashDlg::OnCancel()
{
    SwitchModule(false);
    CDialog::OnCancel();
}

void CTunerflashDlg::OnDestroy()
{
    if (CDevice(dmb::kModulePort).DeviceIoControl(hw::kReleaseTunerPort))
        SwitchModule(false);
}

void CTunerflashDlg::OnStart()
{
    CControl& button = GetDlgItem(kStartButton);
    if (!button.IsWindowEnabled())
        return;
    button.EnableWindow(false);
    CFwPort port;
    const bool open = port.Open(dmb::kModulePort, dmb::kModuleBaud);
    if (MessageBox(this, kQuestion, kNoticeCaption, MB_YESNO) == IDYES) {
        // Otherwise every touch and key of these minutes would be acted on afterwards.
        EnableWindow(false);
        const bool updated = open && Update(port);
        EnableWindow();
        MessageBox(this, updated ? kSuccess : kFailure, kNoticeCaption);
    }
    button.EnableWindow();
}

bool CTunerflashDlg::Update(CFwLine& line)
{
    SetDlgItemText(kSendingLabel, kReading);
    ShowProgress(kStoringBar, 0);
    const FwImage image = ReadImage(kImagePath, [this](int percent) { ShowProgress(kSendingBar, percent); });
    if (!image.error.empty())
        MessageBox(this, image.error, u"ERROR");
    ShowProgress(kSendingBar, 0);
    return CFwUpdate(line, std::bind_front(&CTunerflashDlg::ShowStage, this)).Update(image.bytes);
}

void CTunerflashDlg::ShowStage(CFwUpdate::Stage stage, int percent)
{
    const bool sending = stage == CFwUpdate::Stage::Sending;
    SetDlgItemText(kSendingLabel, sending ? u"DMB DATA 전송중... " : u"DMB DATA 전송완료... ");
    ShowProgress(sending ? kSendingBar : kStoringBar, percent);
}

void CTunerflashDlg::ShowProgress(UINT bar, int percent)
{
    GetDlgItem<CProgressCtrl>(bar).SetPos(percent);
    UpdateWindow();
}

}
