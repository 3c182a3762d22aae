#include "API/KORVEL_API/io/Ac97.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"
#include "tests/programs/Checks.h"

// The codec is silent until the test mends it after half a second.
int WinMain(const CString& commandLine)
{
    const auto lateCodec = [] {
        constexpr BYTE kTone = 0x08;
        CHECK(!AC97_Read(kTone, {.attempts = 20}) && !AC97_Write(kTone, 1, {.attempts = 20}));
        CHECK(AC97_Read(kTone, {.pause = [](DWORD) { Sleep(100); }}) == 0x0F0F);
    };
    return RunScenario({{u"late-codec", lateCodec}}, commandLine);
}
