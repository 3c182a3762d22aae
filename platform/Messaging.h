#pragma once

#include "platform/Types.h"
#include "protocol/Messages.h"

// Reaching any window by its handle, in this process or another.

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// HWND_BROADCAST reaches every top-level window.
bool PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// Waits for the window's answer, and meanwhile serves what is sent to this thread. The answer is 0 when the
// window does not exist or its program dies.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

UINT RegisterWindowMessage(CStringView name);

// The calling thread's queue. GetMessage is false for WM_QUIT, and when the thread is asked to stop.
bool GetMessage(MSG& message);
void DispatchMessage(const MSG& message);
void PostQuitMessage(int exitCode = 0);

bool IsWindow(HWND window);
CString GetWindowText(HWND window);

// The frontmost top-level window with exactly this class name and caption; an empty one matches any.
HWND FindWindow(CStringView className, CStringView caption);

HWND GetForegroundWindow();
void SetForegroundWindow(HWND window);

// The point of a touch message, within the window.
constexpr CPoint PointOf(LPARAM lParam)
{
    return {static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
}
