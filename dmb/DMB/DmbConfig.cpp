#include "dmb/DMB/DmbConfig.h"

#include "platform/File.h"

namespace dmb {
namespace {

constexpr CStringView kPath = u"\\ResidentFlash\\System\\DMB.cfg";

}

void DmbConfig::Parse(ByteView file)
{
    *this = ReadOver(*this, file);
    Clamp();
}

void DmbConfig::Clamp()
{
    firstValue = firstStep = std::clamp(firstStep, 0, kLoudest);
    volumeValue = volumeStep = std::clamp(volumeStep, 0, kLoudest);
}

bool DmbConfig::Load()
{
    const auto file = ReadFile(kPath, sizeof *this);
    if (file)
        Parse(*file);
    return file.has_value();
}

bool DmbConfig::Save()
{
    Clamp();
    return ReplaceFile(kPath, BytesOf(*this));
}

}
