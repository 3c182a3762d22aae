#include "flick/System.h"

#include "appkit/Messages.h"
#include "platform/Process.h"

namespace flick {
namespace {

constexpr CStringView kGpsClient = u"Fixmux.exe";

}

bool IsMusicPlayerRunning()
{
    return FindWindow({}, kMp3Caption) != 0;
}

bool MuteMusicPlayer(bool mute)
{
    const HWND player = FindWindow({}, kMp3Caption);
    if (player)
        SendMessage(player, UM_MP3_MUTE, mute);
    return player != 0;
}

void StopGpsClient(const CGpsPort& port)
{
    if (const auto client = FindProcess(kGpsClient))
        TerminateProcess(*client);
    port.GpsStop();
}

void StartGpsClient()
{
    if (!FindProcess(kGpsClient))
        CreateProcess(u"\\Windows\\" + CString(kGpsClient));
}

}
