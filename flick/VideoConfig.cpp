#include "flick/VideoConfig.h"

#include "platform/File.h"

namespace flick {
namespace {

constexpr CStringView kPath = u"\\ResidentFlash\\System\\FLICK.cfg";
constexpr std::string_view kMagic = "QV_FLICK";

struct Record {
    char magic[10];
    char version[10];
    std::int32_t videoVolume;
    std::int32_t videoLevel;
    std::int32_t avInVolume;
    std::int32_t avInLevel;
};
static_assert(sizeof(Record) == 36);

}

bool VideoConfig::Load()
{
    const auto file = ReadFile(kPath, sizeof(Record));
    return file && Decode(*file);
}

// A short file leaves the fields beyond its end as they were.
bool VideoConfig::Decode(ByteView file)
{
    const Record record = ReadOver(ReadAt<Record>(Encode()), file);
    SetVideoLevel(record.videoLevel);
    SetAvInLevel(record.avInLevel);
    return AsText(file).starts_with(kMagic);
}

bool VideoConfig::Save() const
{
    return ReplaceFile(kPath, Encode());
}

Bytes VideoConfig::Encode() const
{
    Record record{{}, "v1.0", GetVideoVolume(), m_nVideoLevel, GetAvInVolume(), m_nAvInLevel};
    kMagic.copy(record.magic, kMagic.size());
    return BytesOf(record);
}

}
