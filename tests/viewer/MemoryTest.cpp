#include "tests/viewer/ViewerFixture.h"

namespace tests {
namespace {

constexpr std::uintmax_t kPadding = std::uintmax_t{300} << 20;
constexpr double kPictureMegabytes = 320.0 * 240 * 4 / (1 << 20);

double MegabytesOf(const Device& device, const std::string& field)
{
    const std::string status = ReadText("/proc/" + std::to_string(device.ProcessIds("Viewer").at(0)) + "/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

// A small picture with a great deal after it, as a camera that writes a video into the same file leaves it. The
// padding is sparse, so that the test costs no disk.
TEST(Memory, APictureCostsWhatItsPictureNeedsHoweverLargeItsFile)
{
    const Size size{320, 240};
    for (const auto& [name, file] :
         {std::pair{"padded.jpg", Jpeg(size, Plain(kRed))}, {"padded.bmp", Bmp(size, Plain(kRed))}}) {
        Device device;
        const fs::path path = device.Card() / name;
        WriteFile(path, file);
        fs::resize_file(path, file.size() + kPadding);
        device.BootBare({"--sd", device.Card(), "--memory", "64"});
        device.Start("Viewer");
        const double before = MegabytesOf(device, "VmRSS:");
        device.Advance(600 + kLoadTime);
        EXPECT_EQ(LetterOf(device.Look().At(kPreview.CenterPoint())), 'R') << name;
        EXPECT_LT(MegabytesOf(device, "VmHWM:") - before, 4 + 4 * kPictureMegabytes) << name;
    }
}

}
}
