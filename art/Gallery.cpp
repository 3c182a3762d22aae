#include "art/Gallery.h"

#include <fstream>

namespace art {
namespace {

void Write(const std::filesystem::path& path, ByteView contents)
{
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << AsText(contents) << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

}

Gallery::Gallery(std::filesystem::path image, std::filesystem::path builtIn)
    : m_image(std::move(image)), m_builtIn(std::move(builtIn))
{
}

void Gallery::Skin(const std::string& name, const Picture& picture) const
{
    File("ResidentFlash/System/" + name + ".bmp", picture.ToBmp());
}

void Gallery::SkinButton(const std::string& name, const StatePicture& picture) const
{
    Skin(name, picture(State::Normal));
    Skin(name + "_p", picture(State::Pressed));
    Skin(name + "_f", picture(State::Focused));
}

void Gallery::BuiltIn(const std::string& program, int id, const Picture& picture) const
{
    BuiltInFile(program, id, picture.ToBmp());
}

void Gallery::BuiltInFile(const std::string& program, int id, ByteView bmpFile) const
{
    Write(m_builtIn / program / (std::to_string(id) + ".bmp"), bmpFile);
}

void Gallery::BuiltInButton(const std::string& program, int firstId, const StatePicture& picture) const
{
    for (const State state : {State::Normal, State::Pressed, State::Focused})
        BuiltIn(program, firstId + static_cast<int>(state), picture(state));
}

void Gallery::File(const std::string& path, ByteView contents) const
{
    Write(m_image / path, contents);
}

std::vector<Collection::Maker>& Collection::All()
{
    static std::vector<Maker> makers;
    return makers;
}

}
