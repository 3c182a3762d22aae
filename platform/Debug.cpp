#include "platform/Debug.h"

#include "platform/internal/Link.h"

void OutputDebugString(CStringView text)
{
    constexpr std::size_t kLongest = 4096;
    if (hostlink::IsOnDevice())
        hostlink::Call(wire::DebugText{CString(text.substr(0, kLongest))});
}
