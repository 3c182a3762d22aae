#pragma once

#include "appkit/Messages.h"
#include "platform/Wnd.h"

// How a program gets on with the others.

// The window that a program published under its key; 0 when it has not, or the window has gone.
HWND FindPublishedWindow(CStringView key);
void PublishWindow(CStringView key, HWND window);

// A player's answer to UM_SHOW_WINDOW.
void ShowInFrontOrHide(CWnd& frame, bool inFront);

// Tells the settings, which lie beneath, that the front menu key has closed this program.
void BroadcastFrontMenuKey();

// The platform's USB connection window takes the foreground when the cable goes in, and the programs take
// it back. TakeForegroundFromUsbWindow does so now. A window that calls WatchUsbWindow with each of its
// messages does so 1.2 s after it was deactivated, on the timer given.
bool TakeForegroundFromUsbWindow(CWnd& window);
void WatchUsbWindow(CWnd& window, UINT message, WPARAM wParam, UINT timer = 14);

// The video player runs only after the main menu or the factory menu has left this.
void CreateHomedeckMarker();
bool IsHomedeckMarkerPresent();

// Whether the SD card's navigation application is in front. Its key is its own, and is never created here.
bool IsOrvantaOnTop();
void SetOrvantaOnTop(bool onTop);

// False when it cannot be started, as without a card.
bool StartOrvanta();
