#include "host/console/ScreenFile.h"

#include "art/jpeg/JpegWriter.h"
#include "host/kernel/Errors.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <png.h>

namespace host {
namespace {

Bytes ScreenRgb(std::span<const std::uint32_t> pixels)
{
    Bytes rgb;
    rgb.reserve(pixels.size() * 3);
    for (const std::uint32_t pixel : pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(pixel >> shift);
    return rgb;
}

void WritePng(const std::string& path, const Bytes& rgb)
{
    png_image image{
        .version = PNG_IMAGE_VERSION, .width = kScreenWidth, .height = kScreenHeight, .format = PNG_FORMAT_RGB};
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw Refusal("cannot write {}: {}", path, image.message);
}

void WriteJpeg(const std::string& path, const Bytes& rgb)
{
    const Bytes file = art::EncodeJpeg({kScreenWidth, kScreenHeight}, rgb);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size())).flush())
        throw Refusal("cannot write {}: {}", path, std::strerror(errno));
}

}

ScreenFormat ScreenFormatOf(const std::string& path)
{
    std::string ending = std::filesystem::path(path).extension();
    std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ending == ".png")
        return ScreenFormat::Png;
    if (ending == ".jpg" || ending == ".jpeg")
        return ScreenFormat::Jpeg;
    throw Refusal("a screenshot's name ends in .png, .jpg or .jpeg, and '{}' does not", path);
}

void WriteScreen(const std::string& path, std::span<const std::uint32_t> pixels)
{
    const ScreenFormat format = ScreenFormatOf(path);
    const Bytes rgb = ScreenRgb(pixels);
    format == ScreenFormat::Png ? WritePng(path, rgb) : WriteJpeg(path, rgb);
}

}
