#include "platform/Messaging.h"

#include "platform/Wnd.h"
#include "platform/internal/Link.h"

namespace {

using Kind = wire::Delivery::Kind;
using Until = wire::NextMessage::Until;

LRESULT Deliver(const wire::Message& message)
{
    // A window makes these two itself, once each; from anyone else they would run its set-up or clean-up again.
    if (message.number == WM_CREATE || message.number == WM_DESTROY)
        return 0;
    CWnd* window = CWnd::FromHandle(message.window);
    return window ? window->WindowProc(message.number, message.wParam, message.lParam) : 0;
}

// Answers the messages sent to this thread until something else arrives.
wire::Delivery ServeSent(wire::Delivery delivery, Until until)
{
    while (delivery.kind == Kind::Sent)
        delivery = hostlink::Await(wire::NextMessage{until, true, Deliver(delivery.message)});
    return delivery;
}

}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return hostlink::Call(wire::PostMessage{{window, message, wParam, lParam}}).value;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd* own = CWnd::FromHandle(window))
        return own->WindowProc(message, wParam, lParam);
    return ServeSent(hostlink::Await(wire::SendMessage{{window, message, wParam, lParam}}), Until::Result).result;
}

UINT RegisterWindowMessage(CStringView name)
{
    return hostlink::Call(wire::RegisterMessage{CString(name)}).value;
}

bool GetMessage(MSG& message)
{
    const auto [kind, taken, result] = ServeSent(hostlink::Await(wire::NextMessage{Until::Message}), Until::Message);
    message = {taken.window, taken.number, taken.wParam, taken.lParam};
    return kind == Kind::Posted && message.message != WM_QUIT;
}

void DispatchMessage(const MSG& message)
{
    Deliver({message.hwnd, message.message, message.wParam, message.lParam});
}

void PostQuitMessage(int exitCode)
{
    hostlink::Call(wire::PostQuit{exitCode});
}

bool IsWindow(HWND window)
{
    return !hostlink::Call(wire::GetCaption{window}).texts.empty();
}

CString GetWindowText(HWND window)
{
    const auto texts = hostlink::Call(wire::GetCaption{window}).texts;
    return texts.empty() ? CString() : texts.front();
}

HWND FindWindow(CStringView className, CStringView caption)
{
    return hostlink::Call(wire::FindWindow{CString(className), CString(caption)}).value;
}

HWND GetForegroundWindow()
{
    return hostlink::Call(wire::GetForeground{}).value;
}

void SetForegroundWindow(HWND window)
{
    hostlink::Call(wire::SetForeground{window});
}
