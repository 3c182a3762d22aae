#pragma once

#include "base/Volume.h"

#include <filesystem>

namespace host {

namespace fs = std::filesystem;

// Where a device keeps what outlives a power cut, and how the image that the build made gets there.
class StateFolder {
public:
    // Creates the folder when it is missing, and holds it against a second device.
    StateFolder(const fs::path& folder, fs::path image);

    const fs::path& Path() const { return m_path; }
    fs::path Flash() const { return m_path / "flash"; }
    fs::path Windows() const { return m_path / "windows"; }
    fs::path Libraries() const { return m_path / "libraries"; }
    fs::path RegistryFile() const { return m_path / "registry.db"; }
    fs::path RegistrySeeds() const { return m_image / "Registry"; }
    fs::path BoardPictures() const { return m_image / "Board"; }

    // A small file of the host's own, which only the owner can read.
    Bytes Read(const std::string& name) const;
    bool Write(const std::string& name, ByteView contents) const;

    // Brings the system's files up to date when the image is a new one; the owner's files stay.
    void RefreshFlash() const;
    fs::path RefreshSampleCard() const;
    void RebuildWindows() const;

private:
    void Refresh(const std::string& source, const fs::path& target) const;

    fs::path m_path;
    fs::path m_image;
    UniqueFd m_folder;
};

}
