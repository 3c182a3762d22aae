#include "factory/Factory/FactoryDlg.h"

#include "API/KORVEL_API/KORVEL_API.h"
#include "appkit/Neighbours.h"
#include "appkit/SharedSettings.h"
#include "appkit/WaveSound.h"
#include "factory/Factory/MicomTest.h"
#include "factory/Factory/NextStartDlg.h"
#include "platform/Debug.h"
#include "platform/Device.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/controls/MessageBox.h"
#include "protocol/Hardware.h"

namespace factory {
namespace {

using enum ControlKind;

enum Id : UINT {
    kNavigation = 1000,
    kShell = 1001,
    kMp3 = 1003,
    kLcd = 1005,
    kBeamcheck = 1006,
    kSdUpgrade = 1007,
    kGps = 1008,
    kViewer = 1009,
    kSound = 1010,
    kFlick = 1012,
    kJig = 1013,
    kVersion = 1014,
    kTouch = 1015,
    kExit = 1016,
    kMicom = 1017,
    kDmb = 1018,
    kDmbUpdate = 1019,
    kNoRoomNotice = 1099, // posted to itself, so that the notice comes over the shown menu
};

constexpr ControlTemplate kControls[] = {
    {Button, kVersion, Box(224, 0, 39, 20), u"SW Ver."},
    {DefaultButton, kNavigation, Box(7, 23, 79, 22), u"Navigation"},
    {Button, kTouch, Box(96, 23, 79, 22), u"Touch Slide Test"},
    {Button, kDmbUpdate, Box(185, 22, 79, 23), u"DMB Update"},
    {Button, kMp3, Box(7, 48, 79, 22), u"MP3 Player"},
    {Button, kViewer, Box(96, 48, 79, 22), u"Viewer"},
    {Button, kDmb, Box(185, 48, 38, 23), u"DMB"},
    {Button, kFlick, Box(226, 48, 38, 23), u"FLICK"},
    {Button, kLcd, Box(7, 74, 79, 22), u"LCD"},
    {Button, kGps, Box(96, 74, 79, 22), u"GPS"},
    {Button, kShell, Box(185, 74, 79, 22), u"Shell"},
    {Button, kJig, Box(7, 100, 79, 23), u"JIG Test"},
    {Button, kSound, Box(96, 100, 79, 23), u"Sound"},
    {Button, kSdUpgrade, Box(185, 100, 79, 23), u"SD Upgrade"},
    {Button, kBeamcheck, Box(7, 126, 79, 23), u"Beamcheck"},
    {Button, kMicom, Box(96, 126, 79, 22), u"Micom Test"},
    {Button, kExit, Box(185, 126, 79, 23), u"Exit"},
};

// The buttons that do nothing but start a program.
constexpr std::pair<Id, CStringView> kPrograms[] = {
    {kNavigation, u"\\SDMMC DISK\\_Orvanta_\\Navi.exe"},
    {kTouch, u"\\ResidentFlash\\System\\Touchcheck.exe"},
    {kDmbUpdate, u"\\ResidentFlash\\system\\Tunerflash.exe"},
    {kVersion, u"\\ResidentFlash\\System\\Version.exe"},
    {kMp3, u"\\ResidentFlash\\System\\MP3.exe"},
    {kViewer, u"\\ResidentFlash\\System\\Viewer.exe"},
    {kFlick, u"\\ResidentFlash\\System\\FLICK.exe"},
    {kLcd, u"\\ResidentFlash\\System\\LCD.exe"},
    {kJig, u"\\ResidentFlash\\System\\Jigcheck.exe"},
    {kSound, u"\\ResidentFlash\\System\\Sound.exe"},
    {kBeamcheck, u"\\ResidentFlash\\System\\Beamcheck.exe"},
};

constexpr UINT kHeaderBitmap = 131;

void Chime(DWORD waveVolume)
{
    PlaySoundFor(u"\\ResidentFlash\\System\\Protection\\pin1.wav", 600, waveVolume);
}

void ApplyVideoStandard()
{
    unsigned long format = VipFormatCode(ReadVideoStandard());
    VIP_Format(1, &format);
    DebugPrint("set vip format = {}\r\n", format);
}

// For this boot only: the owner's choice stays the default.
void SetUSBMode()
{
    constexpr CStringView kClass = hw::kSerialUsbClass;
    DebugPrint("=========== SetUSBMode\r\n");
    Bytes name = ToWideBytes(kClass);
    name.resize(128 * sizeof(WCHAR));
    DebugPrint("setting USB function = {}\r\n", kClass);
    if (!CDevice(hw::kUsbDriver).DeviceIoControl(hw::kSetCurrentUsbFunction, name))
        DebugPrint("USB function setting failed!\r\n");
}

void OnDmb()
{
    SetOrvantaOnTop(false);
    CreateProcess(u"\\ResidentFlash\\System\\DMB.exe");
}

void OnGps()
{
    const CString type = RegOpenKey(HKEY_LOCAL_MACHINE, u"\\Platform\\OS").QueryString(u"Type").value_or(u"");
    DebugPrint("====================\r\n{}\r\n====================\r\n", type);
    CreateProcess(type == u"Satcheck" ? u"\\ResidentFlash\\System\\Satcheck.exe" : u"\\ResidentFlash\\System\\GPS.exe");
}

void OnShell()
{
    PostQuitMessage(0);
    CreateProcess(u"\\Windows\\explorer.exe");
}

}

CFactoryDlg::CFactoryDlg() : CDialog({u"QV_FACTORY", {}, kControls}), m_header(LoadBitmap(kHeaderBitmap))
{
    MapButtons();
}

void CFactoryDlg::MapButtons()
{
    for (const auto& program : kPrograms)
        OnCommand(program.first, [path = program.second] { CreateProcess(path); });
    OnCommand(kDmb, OnDmb);
    OnCommand(kGps, OnGps);
    OnCommand(kShell, OnShell);
    OnCommand(kSdUpgrade, [this] { OnSdUpgrade(); });
    OnCommand(kMicom, [this] { OnMicomTest(); });
    OnCommand(kExit, [] { CNextStartDlg().DoModal(); });
    OnCommand(kNoRoomNotice, [this] { MessageBox(this, u"No room in \\Windows!"); });
}

void CFactoryDlg::OnInitDialog()
{
    KORVEL_Init();
    MoveWindow(kScreen);
    ApplyVideoStandard();
    SetUSBMode();
    CreateHomedeckMarker();
    if (!IsHomedeckMarkerPresent())
        PostMessage(WM_COMMAND, kNoRoomNotice);
    Chime(0x6666);
}

void CFactoryDlg::OnDestroy()
{
    KORVEL_DeInit();
}

void CFactoryDlg::OnPaint(CDC& dc)
{
    dc.BitBlt({}, m_header);
}

void CFactoryDlg::OnSdUpgrade()
{
    constexpr CStringView kInstaller = u"\\SDMMC DISK\\Installtavon.exe";
    const bool present = FileExists(kInstaller);
    if (present)
        DebugPrint("11111\r\n");
    CreateProcess(kInstaller);
    if (present) {
        Chime(0x9999);
        MessageBox(this, u"Loading...");
    }
}

void CFactoryDlg::OnMicomTest()
{
    constexpr std::size_t kEnoughOfInfo = 4096;
    DebugPrint("===== OnMicomTest\r\n");
    const MicomResult result = IsPinRecordBlank();
    DebugPrint("===== Micom ret : {}\r\n", static_cast<int>(result));
    const Bytes info = ReadFile(u"\\ResidentFlash\\TAVON\\Info.txt", kEnoughOfInfo).value_or(Bytes());
    if (const CStringView verdict = MicomVerdict(result, info); !verdict.empty())
        MessageBox(this, verdict, u"Micom Test");
}

}
