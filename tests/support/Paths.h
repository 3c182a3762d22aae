#pragma once

#include "base/Bytes.h"

#include <filesystem>

namespace tests {

namespace fs = std::filesystem;

fs::path SourceFolder();
fs::path BuildFolder();

// Both create the folders on the way.
void WriteFile(const fs::path& path, ByteView contents);
inline void WriteFile(const fs::path& path, std::string_view contents)
{
    WriteFile(path, AsBytes(contents));
}

// Empty when the file is missing.
Bytes ReadBytes(const fs::path& path);
std::string ReadText(const fs::path& path);

// Runs a shell command; its exit code, and what it printed on both streams.
std::pair<int, std::string> Shell(const std::string& command);

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const fs::path& Path() const { return m_path; }
    fs::path operator/(const fs::path& name) const { return m_path / name; }

private:
    fs::path m_path;
};

}
