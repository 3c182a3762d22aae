// Uses the device API as an outside navigation application would: through its one public header.

#include "API/KORVEL_API/KORVEL_API.h"
#include "platform/Thread.h"
#include "platform/WinApp.h"
#include "tests/programs/Checks.h"

namespace {

// Logs "navigator: MESSAGE WPARAM LPARAM at TICKS" for every message of the API's.
class CNavigator : public CWnd {
public:
    CNavigator() { Create(u"Navigator", 0, kScreen); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message > WM_USER)
            DebugPrint("navigator: {} {:x} {:x} at {}\n", message, wParam, lParam, GetTickCount());
        return CWnd::WindowProc(message, wParam, lParam);
    }

    void RunUntilClosed()
    {
        for (MSG message; GetSafeHwnd() && GetMessage(message);)
            DispatchMessage(message);
    }
};

void WithoutRegisters()
{
    unsigned long word = 1;
    int hertz = -1;
    CHECK(!KORVEL_SetVolume(3) && !KORVEL_SetAudioMute(1) && !KORVEL_SetDMBPower(1));
    CHECK(!VIP_Format(1, &word) && !VIP_VHStart(0, 0, 0, 0));
    CHECK(!TOUCHSENSOR_GetVersion(&word) && !TOUCHSENSOR_DownLoad() && !TOUCHSENSOR_Status());
    CHECK(!PULSE_GetFrequency(&hertz) && hertz == -1);
    CHECK(KORVEL_SetBrightness(4) && KORVEL_SetDMBMute(1) && MCU_GetVersion(&word) && word == 0x112);
}

void Hardware()
{
    unsigned long word = 4;
    int hertz = 0;
    CHECK(KORVEL_Init() && MCU_Init() && PULSE_Init() && TOUCHSENSOR_Init());
    CHECK(MillisecondsFor([] { CHECK(KORVEL_SetVolume(7)); }) == 0);
    CHECK(KORVEL_SetAudioMute(1) && KORVEL_SetDMBPower(1) && KORVEL_SetDMBMute(0));
    CHECK(KORVEL_SetGPSPower(1) && KORVEL_SetBackLight(0) && VIP_Check(0));
    CHECK(VIP_Format(1, &word) && VIP_Format(0, &(word = 0)) && word == 4 && VIP_VHStart(1, 2, 0, 0));
    CHECK(TOUCHSENSOR_Status() && TOUCHSENSOR_GetVersion(&word) && word == 0x23 && !TOUCHSENSOR_Status());
    CHECK(TOUCHSENSOR_DownLoad() && !MCU_GetPinNumber(&word) && !MCU_WritePinNumber(&word));
    CHECK(PULSE_GetFrequency(&hertz) && hertz == 137);
    CHECK(PULSE_DeInit() && PULSE_GetFrequency(&hertz) && hertz == 0);
    CHECK(KORVEL_DeInit() && MCU_DeInit() && TOUCHSENSOR_DeInit() && !KORVEL_SetVolume(1));
}

void SilentHardware()
{
    unsigned long word = 2;
    KORVEL_Init();
    CHECK(MillisecondsFor([] { CHECK(!KORVEL_SetVolume(7)); }) == 1010);
    CHECK(MillisecondsFor([&] { CHECK(!VIP_Format(1, &word)); }) == 1600);
    CHECK(MillisecondsFor([&] { CHECK(!TOUCHSENSOR_GetVersion(&word)); }) == 520);
    CHECK(!KORVEL_SetBrightness(5) && !MCU_GetVersion(&word) && !VIP_VHStart(0, 0, 0, 0) && word == 2);
}

// The test mends the bus during the sleep.
void MappingRetried()
{
    KORVEL_Init();
    CHECK(!KORVEL_SetAudioMute(1));
    Sleep(1000);
    MCU_Init();
    CHECK(KORVEL_SetAudioMute(1));
}

void Windows()
{
    CNavigator window;
    NAVI_Show();
    NAVI_SetWindowHandle(window.GetSafeHwnd());
    NAVI_Hide();
    NAVI_Show();
    NAVI_Destroy();
    const HWND player = MP3_GetWindowHanle();
    CHECK(MP3_Init() && player && MP3_VoiceGuidenceBegin(player, 9));
    DebugPrint("speaking\n");
    CHECK(MP3_VoiceGuidenceEnd(player) && MP3_Show(player) && MP3_Hide(player) && MP3_Destroy(player) && MP3_DeInit());
    window.PostMessage(WM_CLOSE);
    window.RunUntilClosed();
}

// An announcement of one second.
void Guidance()
{
    MP3_VoiceGuidenceBegin(MP3_GetWindowHanle(), 0);
    Sleep(1000);
    MP3_VoiceGuidenceEnd(MP3_GetWindowHanle());
}

void Dimming()
{
    CNavigator window;
    CHECK(DIM_Init(window.GetSafeHwnd()) && DIM_DeInit());
    window.RunUntilClosed();
    CHECK(DIM_GetStatus());
}

// A key makes two threads send a command at the same moment.
void Traffic()
{
    CNavigator window;
    window.OnMessage(WM_KEYDOWN, [](WPARAM, LPARAM) {
        CWinThread other([] { Tmc_ScanOn(); });
        DebugPrint("sent {} present {}\n", Tmc_ScanStop(), Tmc_Existance());
        other.Join();
    });
    CHECK(!Tmc_ScanContinue() && !Tmc_ResumeInit() && !Tmc_BaudRateChange(9600));
    CHECK(!Tmc_GetTunerFrequency(nullptr) && !Tmc_GetRdsStation(nullptr, nullptr) && !Tmc_GetRdsHealth() &&
          !Tmc_GetTmcHealth());
    Tmc_SetPowerCheck(1);
    CHECK(Tmc_Init(window.GetSafeHwnd()));
    window.RunUntilClosed();
    CHECK(Tmc_DeInit() && !Tmc_TmcControl(1, 1));
}

}

int WinMain(const CString& commandLine)
{
    return RunScenario({{u"without-registers", WithoutRegisters},
                        {u"hardware", Hardware},
                        {u"silent-hardware", SilentHardware},
                        {u"mapping-retried", MappingRetried},
                        {u"windows", Windows},
                        {u"guidance", Guidance},
                        {u"dimming", Dimming},
                        {u"traffic", Traffic}},
                       commandLine);
}
