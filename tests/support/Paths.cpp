#include "tests/support/Paths.h"

#include <fstream>
#include <sstream>
#include <sys/wait.h>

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

TemporaryFolder::TemporaryFolder()
{
    std::string name = fs::temp_directory_path() / "korvel-XXXXXX";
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
