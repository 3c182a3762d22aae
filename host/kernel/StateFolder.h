#pragma once

#include "base/OwnFolder.h"
#include "base/Volume.h"

#include <filesystem>

namespace host {

namespace fs = std::filesystem;

// Where a device keeps what outlives a power cut, and how the image that the build made gets there. The folder
// is checked once, as no other user could replace it, and then held open: all that lies in it is reached
// through the held folder, so that a rename of its path leaves the device on the folder that was checked.
class StateFolder {
public:
    // Creates the folder when it is missing, and holds it against a second device. Throws a Refusal that says
    // what to change when the folder is not the owner's alone, or cannot be written.
    StateFolder(const fs::path& folder, fs::path image, Missing missing = Missing::Create);

    // For what is said to the person only.
    const fs::path& Path() const { return m_path; }
    const UniqueFd& Folder() const { return m_folder; }

    UniqueFd Open(const std::string& name) const { return Location::OpenFolderIn(m_folder, name); }
    UniqueFd OpenFlash() const { return Open(kFlash); }
    UniqueFd OpenWindows() const { return Open(kWindows); }

    // A path through the held folder, for a library that takes only paths. It holds for this process.
    fs::path Through(const std::string& name) const;
    fs::path RegistryFile() const { return Through("registry.db"); }
    fs::path RegistrySeeds() const { return m_image / "Registry"; }
    fs::path BoardPictures() const { return m_image / "Board"; }

    // A small file of the host's own, which only the owner can read.
    Bytes Read(const std::string& name) const;
    bool Write(const std::string& name, ByteView contents) const;

    // Brings the system's files up to date when the image is a new one; the owner's files stay.
    void RefreshFlash() const;
    UniqueFd RefreshSampleCard() const;
    void RebuildWindows() const;

    static constexpr const char* kFlash = "flash";
    static constexpr const char* kWindows = "windows";
    static constexpr const char* kCard = "card";

private:
    void Refresh(const std::string& source, const std::string& target) const;
    std::string Shown(const std::string& name) const { return (m_path / name).string(); }

    fs::path m_path;
    fs::path m_image;
    UniqueFd m_folder;
};

}
