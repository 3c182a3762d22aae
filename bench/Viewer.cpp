#include "art/jpeg/JpegWriter.h"
#include "bench/support/Figures.h"

#include <cstdio>
#include <fmt/core.h>
#include <jpeglib.h>
#include <memory>
#include <random>

namespace bench {
namespace {

using tests::Device;

constexpr Size kPhoto{4000, 3000};
constexpr int kLoadWait = 500;

// Gradients under a sensor's noise, so that it takes a few megabytes as a real one does.
Bytes Photograph(Size size)
{
    std::minstd_rand noise;
    Bytes samples;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            for (const int level : {x * 220 / size.cx, y * 220 / size.cy, std::abs((x + y) % 440 - 220)})
                samples.push_back(static_cast<std::uint8_t>(level + noise() % 20));
    return art::EncodeJpeg(size, samples, 6);
}

// libjpeg's own decode of the photograph, as the viewer asks for it: a quarter of its size, which is the most that
// still leaves the viewer two decoded pixels for each one that it draws (1000x750 for 272x204, turned upright), in
// the screen's own pixels, into a picture in memory. The same library through its API rather than djpeg, whose
// start, reading of the file and writing of its output would count against it and flatter the viewer.
void DecodeQuarterSize(const Bytes& file)
{
    constexpr unsigned kViewersReduction = 4;
    jpeg_error_mgr errors{};
    jpeg_decompress_struct info{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), file.size());
    jpeg_read_header(&info, TRUE);
    info.scale_denom = kViewersReduction;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t{4} * info.output_width;
    const auto picture = std::make_unique_for_overwrite<JSAMPLE[]>(stride * info.output_height);
    for (JSAMPROW row = picture.get(); info.output_scanline < info.output_height; row += stride)
        jpeg_read_scanlines(&info, &row, 1);
    jpeg_destroy_decompress(&info);
}

double StatusMegabytes(const Device& device, const std::string& field)
{
    const std::string status = tests::ReadText(fmt::format("/proc/{}/status", device.ProcessIds("Viewer").at(0)));
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

void StartOnCopiesOf(Device& device, const Bytes& file, int copies)
{
    for (int number = 0; number < copies; ++number)
        tests::WriteFile(device.Card() / fmt::format("{}.jpg", number), file);
    device.BootBare({"--sd", device.Card()});
    device.Start("Viewer");
}

// From the key to the next picture in the viewer's window: the host's routing of the key, the viewer's start of a
// load, the reading and decoding of the file, its reduction to the screen, and the drawing of the frame. The
// loader's wait before it starts is on the manual clock and takes no time. The figure also holds what the control
// socket's two round trips and their settling cost (a fraction of a millisecond), which the reference does not pay;
// it is left in rather than estimated away. Headless, the host composes the screen only when it is looked at.
FIGURES(LargePhotograph)
{
    const Bytes file = Photograph(kPhoto);
    Device device;
    StartOnCopiesOf(device, file, 2);
    const double before = StatusMegabytes(device, "VmRSS:");
    device.Advance(600 + kLoadWait);
    device.Tap(320, 130);
    device.Advance(kLoadWait);

    // Each picture beside a decode of libjpeg's, in turn, so that a change in the machine's load weighs on both.
    double seconds = 1e9;
    double reference = 1e9;
    for (int step = 0; step < 10; ++step) {
        seconds = std::min(seconds, SecondsFor([&] {
                               device.Key(step % 2 ? "LEFT" : "RIGHT");
                               device.Advance(kLoadWait);
                           }));
        reference = std::min(reference, SecondsFor([&] { DecodeQuarterSize(file); }));
    }
    if (device.Look().At({240, 10}) == 0)
        throw std::runtime_error("the photograph is not shown");
    Report({"a 4000x3000 JPEG, from the key to the screen", seconds * 1000, "ms", "libjpeg's decode at 1/4",
            reference * 1000, 1});
    Report({"its peak of memory", StatusMegabytes(device, "VmHWM:") - before, "MB", "its decoded picture",
            3.0 * kPhoto.cx * kPhoto.cy / (1 << 20)});
}

// A camera that keeps a video in the same file leaves a small picture with a great deal after it. The padding is
// sparse, so that it costs no disk.
FIGURES(PaddedPicture)
{
    constexpr Size kSmall{320, 240};
    constexpr std::uintmax_t kPadding = std::uintmax_t{300} << 20;
    Device device;
    const auto path = device.Card() / "padded.jpg";
    const Bytes file = Photograph(kSmall);
    tests::WriteFile(path, file);
    std::filesystem::resize_file(path, file.size() + kPadding);
    device.BootBare({"--sd", device.Card()});
    device.Start("Viewer");
    const double before = StatusMegabytes(device, "VmRSS:");
    device.Advance(600 + kLoadWait);
    if (device.Look().At({320, 130}) == 0)
        throw std::runtime_error("the picture is not shown");
    Report({"a 320x240 JPEG with 300 MB after it: its peak of memory", StatusMegabytes(device, "VmHWM:") - before, "MB",
            "its decoded picture", 3.0 * kSmall.cx * kSmall.cy / (1 << 20), 10});
}

FIGURES(SlideShow)
{
    constexpr int kPeriod = 5000;
    Device device;
    StartOnCopiesOf(device, Photograph({1600, 1200}), 7);
    device.Advance(600 + kLoadWait);
    device.Tap(240, 250);
    device.Advance(20 * kPeriod + 2 * kLoadWait);
    const double early = StatusMegabytes(device, "VmRSS:");
    for (int slide = 0; slide < 500; ++slide)
        device.Advance(kPeriod);
    Report({"memory after 500 more slides", StatusMegabytes(device, "VmRSS:"), "MB", "after 20 slides", early, 1.05});
}

}
}
