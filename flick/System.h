#pragma once

#include "appkit/GpsPort.h"

// What the video player asks of the other programs, to have the sound and the processor to itself.
namespace flick {

bool IsMusicPlayerRunning();

// False when the music player is not running.
bool MuteMusicPlayer(bool mute);

// Ends the GPS client and stops the receiver. Starting the receiver again is left to the client.
void StopGpsClient(const CGpsPort& port);
void StartGpsClient();

}
