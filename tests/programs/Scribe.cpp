// Keeps changing all that the device stores, each thing between two values, until the power is cut.

#include "appkit/Language.h"
#include "appkit/PinRecord.h"
#include "appkit/SharedSettings.h"
#include "platform/File.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"

int WinMain(const CString&)
{
    for (bool odd = false; Sleep(1); odd = !odd) {
        ReplaceFile(u"\\ResidentFlash\\System\\Scribe.cfg", Bytes(100'000, odd ? 'a' : 'b'));
        WriteLanguageIni(odd ? 1031 : 2057);
        WriteSharedSetting(REG_DAY_BR, odd ? 2 : 7);
        FlushSharedSettings();
        WritePinRecord({odd ? u"1111" : u"2222", odd ? u"3333" : u"4444"});
    }
    return 0;
}
