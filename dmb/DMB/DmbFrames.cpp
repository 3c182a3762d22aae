#include "dmb/DMB/DmbFrames.h"

#include "dmb/module/Module.h"

namespace dmb {

DmbCommandFrame CommandFrame(BYTE command, const Parameters& parameters)
{
    DmbCommandFrame frame{command};
    std::ranges::copy(parameters, frame.begin() + 1);
    frame.back() = Checksum(frame);
    return frame;
}

std::vector<DmbStatus> CStatusFramer::Take(ByteView bytes)
{
    std::vector<DmbStatus> codes;
    for (const BYTE byte : bytes)
        if ((m_count = (m_count + 1) % kFrameSize) == 0)
            codes.push_back(DmbStatus{byte});
    return codes;
}

}
