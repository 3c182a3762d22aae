#pragma once

#include "platform/Types.h"

// Plays the file round and round, in place of the process's last sound.
void StartSound(CStringView path);
bool StopSound();

// A signal tone: plays for that long at that wave volume, and then sets the full volume again.
void PlaySoundFor(CStringView path, DWORD milliseconds, DWORD waveVolume);
