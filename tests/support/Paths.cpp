#include "tests/support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {

fs::path SourceFolder()
{
    return SOURCE_FOLDER;
}

fs::path BuildFolder()
{
    return BUILD_FOLDER;
}

void WriteFile(const fs::path& path, ByteView contents)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << AsText(contents);
}

Bytes ReadBytes(const fs::path& path)
{
    const std::string text = ReadText(path);
    return {text.begin(), text.end()};
}

std::string ReadText(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::pair<int, std::string> Shell(const std::string& command)
{
    FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "re");
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

namespace {

// A device syncs every file it installs and stores. Where the machine has a memory file system, its syncs cost
// nothing, so tests that boot many devices stay quick; the disk's faults are what the tests' own disk makes them.
// TMPDIR, when set, still decides.
fs::path TemporaryRoot()
{
    const fs::path memory = "/dev/shm";
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory(memory) && access(memory.c_str(), W_OK | X_OK) == 0)
        return memory;
    return fs::temp_directory_path();
}

}

TemporaryFolder::TemporaryFolder()
{
    std::string name = TemporaryRoot() / "korvel-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

}
