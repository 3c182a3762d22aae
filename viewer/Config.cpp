#include "viewer/Config.h"

#include "platform/File.h"

#include <array>

namespace viewer {
namespace {

constexpr CStringView kPath = u"\\ResidentFlash\\System\\Viewer.cfg";
constexpr std::array kSlideShowTimes{5, 10, 15, 20, 30};
constexpr std::size_t kLongestName = 499;

struct Record {
    std::array<WCHAR, kLongestName + 1> lastFolder;
    std::int32_t slideShowSeconds;
    Rotation rotation;
    std::int32_t showNames;
};
static_assert(sizeof(Record) == 1012);

}

void Settings::StepSlideShowTime()
{
    const auto now = std::find(kSlideShowTimes.begin(), kSlideShowTimes.end() - 1, slideShowSeconds);
    slideShowSeconds = now == kSlideShowTimes.end() - 1 ? kSlideShowTimes.front() : *(now + 1);
}

void Settings::StepRotation()
{
    rotation = rotation == Rotation::No ? Rotation::Left : rotation == Rotation::Left ? Rotation::Right : Rotation::No;
}

ViewerConfig DecodeViewerConfig(ByteView file)
{
    auto record = ReadAt<Record>(file);
    record.lastFolder.back() = 0;
    ViewerConfig config{record.lastFolder.data()};
    if (record.slideShowSeconds >= kSlideShowTimes.front() && record.slideShowSeconds <= kSlideShowTimes.back())
        config.settings.slideShowSeconds = record.slideShowSeconds;
    if (record.rotation == Rotation::Left || record.rotation == Rotation::Right)
        config.settings.rotation = record.rotation;
    config.settings.showNames = record.showNames != 0;
    return config;
}

Bytes EncodeViewerConfig(const ViewerConfig& config)
{
    Record record{{}, config.settings.slideShowSeconds, config.settings.rotation, config.settings.showNames};
    config.lastFolder.copy(record.lastFolder.data(), kLongestName);
    return BytesOf(record);
}

ViewerConfig LoadViewerConfig()
{
    const auto file = ReadFile(kPath, sizeof(Record));
    return file ? DecodeViewerConfig(*file) : ViewerConfig();
}

bool SaveViewerConfig(const ViewerConfig& config)
{
    return ReplaceFile(kPath, EncodeViewerConfig(config));
}

}
