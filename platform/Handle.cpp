#include "platform/Handle.h"

#include "platform/internal/Link.h"

CHandle::~CHandle()
{
    if (m_handle)
        hostlink::Call(wire::CloseHandle{m_handle});
}

bool WaitForSingleObject(const CHandle& object, DWORD milliseconds)
{
    return object && hostlink::Await(wire::Wait{object.Get(), milliseconds, true}).value;
}
