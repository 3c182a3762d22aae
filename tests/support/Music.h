#pragma once

#include <string>

// Music files, made to order. Strings hold their bytes.
namespace tests {

// What the ffmpeg command makes of a generated source, such as "sine=440:d=3", in the format of the extension.
std::string Generate(const std::string& source, const std::string& extension, const std::string& options = {});

// Frames of an ID3v2.4 tag, and the tag around them. Texts are UTF-8.
std::string Id3Frame(const std::string& id, const std::string& body, char formatFlags = 0);
std::string Id3Text(const std::string& id, const std::string& text);
std::string Id3Picture(const std::string& mimeType, const std::string& picture);
std::string Id3Tag(const std::string& frames);

}
