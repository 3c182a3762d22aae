#include "host/console/Png.h"

#include "base/Bytes.h"
#include "base/Geometry.h"

#include <png.h>
#include <stdexcept>

void WriteScreenPng(const std::string& path, std::span<const std::uint32_t> pixels)
{
    Bytes rgb;
    for (const std::uint32_t pixel : pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(pixel >> shift);
    png_image image{
        .version = PNG_IMAGE_VERSION, .width = kScreenWidth, .height = kScreenHeight, .format = PNG_FORMAT_RGB};
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}
