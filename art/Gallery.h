#pragma once

#include "art/Tones.h"
#include "art/Widgets.h"

#include <filesystem>

namespace art {

// Where the finished pictures and sounds go.
class Gallery {
public:
    using StatePicture = std::function<Picture(State)>;

    Gallery(std::filesystem::path image, std::filesystem::path builtIn);

    // Into \ResidentFlash\System: "Setting/background_set" gives that file with ".bmp".
    void Skin(const std::string& name, const Picture& picture) const;

    // A button's three files: name, name_p and name_f.
    void SkinButton(const std::string& name, const StatePicture& picture) const;

    // To be linked into the program; its korvel_program() lists the ids. A button takes three ids in a row.
    void BuiltIn(const std::string& program, int id, const Picture& picture) const;
    void BuiltInFile(const std::string& program, int id, ByteView bmpFile) const;
    void BuiltInButton(const std::string& program, int firstId, const StatePicture& picture) const;

    // Any file, by its path in the image: "Windows/...", "ResidentFlash/..." or "Card/...".
    void File(const std::string& path, ByteView contents) const;
    void Wave(const std::string& path, const Sound& sound) const { File(path, EncodeWave(sound)); }

private:
    std::filesystem::path m_image;
    std::filesystem::path m_builtIn;
};

// A global one of these in each file of skins/ makes that file's work known to the tool.
struct Collection {
    using Maker = void (*)(const Gallery&);

    explicit Collection(Maker make) { All().push_back(make); }
    static std::vector<Maker>& All();
};

}
