#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace host {

// A screenshot is written in the form that its name's ending says, in any case: .png, or .jpg and .jpeg.
enum class ScreenFormat { Png, Jpeg };

// Throws a Refusal that names the endings taken.
ScreenFormat ScreenFormatOf(const std::string& path);

// Writes a whole screen of RGB pixels; throws a Refusal when it cannot.
void WriteScreen(const std::string& path, std::span<const std::uint32_t> pixels);

}
