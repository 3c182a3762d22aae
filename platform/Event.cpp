#include "platform/Event.h"

#include "platform/internal/Link.h"

CEvent::CEvent(CStringView name, Reset reset)
    : CHandle(hostlink::Call(wire::OpenEvent{CString(name), reset == Reset::Manual, true}).value)
{
}

void CEvent::SetEvent() const
{
    hostlink::Call(wire::SignalEvent{Get(), true});
}

void CEvent::ResetEvent() const
{
    hostlink::Call(wire::SignalEvent{Get(), false});
}

void CEvent::SetEventData(DWORD data) const
{
    hostlink::Call(wire::SetEventData{Get(), data});
}
