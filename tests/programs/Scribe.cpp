// Keeps storing all that the device stores, round after round, until the power is cut. Each thing holds the number
// of its round, and each is stored only once the one before it is.

#include "appkit/Language.h"
#include "appkit/PinRecord.h"
#include "appkit/SharedSettings.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/Registry.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

#include <charconv>

namespace {

constexpr CStringView kSettings = u"\\ResidentFlash\\System\\Scribe.cfg";
constexpr int kRoundDigits = 10;
constexpr int kRoundCopies = 10'000;

int StoredRound()
{
    const Bytes stored = ReadFile(kSettings, kRoundDigits).value_or(Bytes());
    int round = 0;
    std::from_chars(reinterpret_cast<const char*>(stored.data()),
                    reinterpret_cast<const char*>(stored.data()) + stored.size(), round);
    return round;
}

}

int WinMain(const CString&)
{
    for (int round = StoredRound() + 1; Sleep(1); ++round) {
        std::string settings;
        for (int copy = 0; copy < kRoundCopies; ++copy)
            settings += fmt::format("{:0{}}", round, kRoundDigits);
        ReplaceFile(kSettings, AsBytes(settings));
        WriteLanguageIni(round);
        RegCreateKey(HKEY_CURRENT_USER, u"Software\\QV\\Scribe").SetDWORD(u"round", round);
        WriteSharedSetting(REG_DAY_BR, round % 2 ? 2 : 7);
        FlushSharedSettings();
        const CString code = ToUtf16(fmt::format("{:04}", round % 10'000));
        WritePinRecord({code, code});
    }
    return 0;
}
