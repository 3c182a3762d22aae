#include "appkit/WaveSound.h"

#include "platform/Sound.h"
#include "platform/Thread.h"

void StartSound(CStringView path)
{
    sndPlaySound(path, SND_ASYNC | SND_LOOP);
}

bool StopSound()
{
    return sndPlaySound({}, SND_ASYNC);
}

void PlaySoundFor(CStringView path, DWORD milliseconds, DWORD waveVolume)
{
    waveOutSetVolume(waveVolume);
    StartSound(path);
    Sleep(milliseconds);
    StopSound();
    waveOutSetVolume(0xFFFF);
}
