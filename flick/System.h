#pragma once

#include "appkit/GpsPort.h"

// What the video player asks of the other programs, to have the sound and the processor to itself.
namespace flick {

bool IsMusicPlayerRunning();

// False when the music player is not running.
bool MuteMusicPlayer(bool mute);

// Ends the GPS client and stops the receiver; the client starts the receiver again by itself.
void StopGpsClient(const CGpsPort& port);
void StartGpsClient();

}
