#include "shell/Localepick/LanguageChange.h"

#include "appkit/Language.h"
#include "platform/Debug.h"
#include "platform/File.h"
#include "platform/Power.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

namespace localepick {
namespace {

// The navigation may hold the old file open for a while after it has been ended.
void CopyPointsOfInterest(int row)
{
    constexpr int kAttempts = 3;
    const CString source = Format("\\ResidentFlash\\Tavon\\POI\\stellum_{}.ovm", kLanguageRows[row].pointsOfInterest);
    for (int attempt = 1;; ++attempt) {
        DebugPrint("<Localepick LINE 0242> iSelLang = {}\r\n", row);
        const bool copied = CopyFile(source, u"\\ResidentFlash\\Tavon\\POI\\Stellum\\stellum.ovm");
        DebugPrint("<Localepick LINE 0264> bRet = {:d}\r\n", copied);
        if (copied || attempt == kAttempts || !FileExists(source))
            return;
        Sleep(5000);
    }
}

void RestoreLanguageIni(const std::optional<Bytes>& contents)
{
    if (contents)
        ReplaceFile(kLanguageIniPath, *contents);
    else
        DeleteFile(kLanguageIniPath);
}

}

std::optional<int> CurrentLanguageRow()
{
    const auto* row = std::ranges::find(kLanguageRows, ReadSystemLocale().value_or(0), &LanguageRow::lcid);
    return row == std::end(kLanguageRows) ? std::nullopt : std::optional<int>(row - kLanguageRows);
}

// The registry first, as the loaders read it: when the file does not take the language, the registry gets back what
// it held, so that both go on naming the old language, which the device then goes on speaking.
bool StoreLanguage(int row)
{
    const DWORD lcid = kLanguageRows[row].lcid;
    DebugPrint("Localepick/ reset\r\n");
    const CRegKey locale = RegCreateKey(HKEY_LOCAL_MACHINE, u"nls");
    const auto oldLocale = locale.QueryDWORD(u"DefaultLCID");
    const auto restoreLocale = [&] {
        oldLocale ? locale.SetDWORD(u"DefaultLCID", *oldLocale) : locale.DeleteValue(u"DefaultLCID");
        RegFlushKey(HKEY_LOCAL_MACHINE);
    };
    if (!locale.SetDWORD(u"DefaultLCID", lcid) || !RegFlushKey(HKEY_LOCAL_MACHINE)) {
        restoreLocale();
        return false;
    }
    RegFlushKey(HKEY_LOCAL_MACHINE);
    const auto oldFile = ReadFile(kLanguageIniPath, kLongestLanguageIni);
    if (!WriteLanguageIni(lcid)) {
        RestoreLanguageIni(oldFile);
        restoreLocale();
        return false;
    }
    DebugPrint("<Localepick LINE 0181> m_nSelectedLanguageIndex = {}\r\n", row);
    return true;
}

void RestartInLanguage(int row)
{
    BeginWaitCursor();
    if (const auto navigation = FindProcess(u"tavon.exe"))
        TerminateProcess(*navigation);
    Sleep(2000);
    CopyPointsOfInterest(row);
    Sleep(5000);
    KernelIoControl(IOCTL_HAL_REBOOT);
}

}
