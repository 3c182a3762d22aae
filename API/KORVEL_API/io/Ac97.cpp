#include "API/KORVEL_API/io/Ac97.h"

#include "platform/Debug.h"

using namespace hw::Ac97;

std::optional<WORD> AC97_Read(BYTE index, const Ac97Pace& pace)
{
    const CRegisterView controller = StaticRegisters(hw::kAc97Controller);
    controller.Write(kCommand, (index & 0x7F) << 8 | kReadCommand);
    for (int attempt = 0; attempt < pace.attempts; ++attempt) {
        controller.Write(kReadStatus, 1);
        controller.SetBits(kControl, kStartRead);
        pace.pause(45);
        if (!(controller.Read(kReadStatus) & 1))
            continue;
        if (const DWORD data = controller.Read(kReadData); (data >> 8 & 0xFF) == index)
            return HIWORD(data);
    }
    DebugPrint("Timeout in read ac97\r\n");
    return std::nullopt;
}

bool AC97_Write(BYTE index, WORD value, const Ac97Pace& pace)
{
    const CRegisterView controller = StaticRegisters(hw::kAc97Controller);
    controller.Write(kCommand, (index & 0x7F) << 8 | DWORD{value} << 16);
    controller.SetBits(kControl, kStartWrite);
    bool finished = false;
    for (int poll = 0; poll < pace.attempts && !finished; ++poll)
        finished = !(controller.Read(kControl) & kWriteInProgress);
    if (!finished)
        DebugPrint("Timeout in write ac97\r\n");
    pace.pause(5);
    return finished;
}
