#include "API/Sysstart/StartUp.h"

#include "API/Sysstart/UpgradeNotice.h"
#include "appkit/Language.h"
#include "appkit/PinRecord.h"
#include "platform/Debug.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Sound.h"
#include "platform/Thread.h"

namespace sysstart {
namespace {

constexpr CStringView kStartguard = u"\\ResidentFlash\\System\\Startguard.exe";
constexpr CStringView kHomedeck = u"\\ResidentFlash\\System\\Homedeck.exe";
constexpr CStringView kTavon = u"\\ResidentFlash\\tavon\\tavon.exe";
constexpr CStringView kFactory = u"\\Windows\\factory.exe";
constexpr CStringView kLanguageKey = u"Software\\QV\\Homedeck\\data\\nls";
constexpr CStringView kFromSystem = u"SYSTEM";

// A lock that keeps ending without letting the owner in is started again, but not for ever.
constexpr int kMostLockEnds = 10;
constexpr DWORD kLockRestartPause = 500;

CProcess Start(const char* tag, CStringView path, CStringView commandLine = kFromSystem)
{
    CProcess process = CreateProcess(path, commandLine);
    DebugPrint("{}: [{:d}][{}]\r\n", tag, static_cast<bool>(process), path);
    return process;
}

bool RunToItsEnd(CStringView path)
{
    return WaitForSingleObject(CreateProcess(path, kFromSystem));
}

bool FindFolder(CStringView parent, CStringView name)
{
    return std::ranges::any_of(FindFiles(parent), [&](const CFindData& entry) {
        return entry.attributes == FILE_ATTRIBUTE_DIRECTORY && EqualsNoCase(entry.name, name);
    });
}

bool IsFactoryMarker()
{
    constexpr std::string_view kWord = "FACTORY";
    return AsText(ReadFile(u"\\ResidentFlash\\system\\factory.txt", kWord.size()).value_or(Bytes())) == kWord;
}

bool CopyKorvelApi()
{
    return CopyFile(u"\\ResidentFlash\\System\\Korvel_api.dll", u"\\Windows\\Korvel_api.dll");
}

void StartFactory()
{
    for (int attempt = 0; attempt < 3 && !CopyKorvelApi(); ++attempt)
        Sleep(1000);
    Sleep(1000);
    // With no room in \Windows the menu runs from the flash, and tells that \Windows is full.
    constexpr CStringView kFlashFactory = u"\\ResidentFlash\\system\\factory.exe";
    Start("MainProgram", CopyFile(kFlashFactory, kFactory) ? kFactory : kFlashFactory);
}

bool WriteLanguageRegistry(DWORD lcid)
{
    return RegCreateKey(HKEY_CURRENT_USER, kLanguageKey).SetDWORD(u"DefaultLCID", lcid);
}

std::optional<DWORD> ReadLanguageRegistry()
{
    return RegOpenKey(HKEY_CURRENT_USER, kLanguageKey).QueryDWORD(u"DefaultLCID");
}

void SetupLanguage()
{
    // The file alone tells that a language was chosen; a copy that the disk does not take is made at a later start.
    if (const auto lcid = ReadLanguageIni()) {
        if (ReadLanguageRegistry() != lcid && !WriteLanguageRegistry(*lcid))
            DebugPrint("language copy not stored\r\n");
        return;
    }
    if (!RunToItsEnd(u"\\ResidentFlash\\System\\Localepick.exe"))
        return;
    if (const auto lcid = ReadLanguageRegistry())
        WriteLanguageIni(*lcid);
}

// Having no main program at all is no failure.
bool StartMainProgram()
{
    RunToItsEnd(u"\\ResidentFlash\\System\\Disclaimer.exe");
    const bool hasMenu = FileExists(u"\\Windows\\MP3_ADD.txt") && FileExists(kHomedeck);
    return (!hasMenu && !FileExists(kTavon)) || Start("MainProgram", hasMenu ? kHomedeck : kTavon);
}

}

void CStartUp::SysstartMain()
{
    waveOutSetVolume(0x0000FFFF);
    if (!RunPinPuk())
        return RepairDialogBox();
    EndStartLock();
    if (m_lines.IsFactoryLine() || IsFactoryMarker())
        return StartFactory();
    CheckInternalFlash();
    SetupLanguage();
    if (!StartMainProgram())
        Upgrade();
}

// While the PIN record says that the lock holds the device (its flag on, or every try used up on a set code),
// the device goes on only after the lock program has let the owner in. One that crashed or was killed is started again;
// one that is missing, cannot start, or keeps ending gets the upgrade notice and the installer, and then the
// start-up stops for repair. A device that the lock does not hold, or whose microcontroller does not answer,
// needs only the lock program's end, and one that cannot start is deleted.
bool CStartUp::RunPinPuk()
{
    for (int ends = 0; ends < kMostLockEnds; ++ends) {
        const CProcess lock = FileExists(kStartguard) ? Start("PinPuk", kStartguard, u"PINPUK") : CProcess();
        if (!lock)
            break;
        if ((WaitForSingleObject(lock) && lock.GetExitCode() == 0) || !IsHeld())
            return true;
        Sleep(kLockRestartPause);
    }
    const bool held = IsHeld();
    if (!held)
        DeleteFile(kStartguard);
    m_bSystemIncomplete = true;
    Upgrade();
    return !held;
}

bool CStartUp::IsHeld() const
{
    const auto record = ReadPinRecord();
    return record && record->HoldsDevice();
}

bool CStartUp::IsNaviInstalledInInternalFlash()
{
    m_bSystemIncomplete |= !FindFolder(u"\\ResidentFlash", u"system");
    DebugPrint("<LINE 0272> IsNaviInstalledInInternalFlash = {:d}\r\n", m_bSystemIncomplete);
    return !m_bSystemIncomplete;
}

void CStartUp::CheckInternalFlash()
{
    if (!IsNaviInstalledInInternalFlash() || m_lines.IsUpgradeCardPresent())
        Upgrade();
}

void CStartUp::Upgrade() const
{
    SDInsertDialogBox(m_lines, m_bSystemIncomplete);
    WaitForSingleObject(Start("MainProgram", kInstaller));
}

}
