// Builds a language text file, or the assembler source of a string library, from UTF-8 lines "NUMBER]text".

#include "base/Unicode.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>

namespace {

using Texts = std::map<int, std::u16string>;

Texts ReadTexts(std::span<char*> sources)
{
    Texts texts;
    for (const char* source : sources) {
        std::ifstream lines(source);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && !line.starts_with('#'))
                texts[std::stoi(line)] = ToUtf16(line.substr(line.find(']') + 1));
    }
    // The device counts lines instead of reading their numbers, so one gap would shift all that follow.
    for (int expected = 1; const auto& [number, text] : texts)
        if (number != expected++ || text.empty())
            throw std::runtime_error(fmt::format("{}: text {} is missing", sources.back(), expected - 1));
    return texts;
}

std::string TextFile(const Texts& texts)
{
    std::u16string file = u"\uFEFF";
    for (const auto& [number, text] : texts)
        file += ToUtf16(fmt::format("[{:02}]", number)) + text + u"\r\n";
    return {reinterpret_cast<const char*>(file.data()), file.size() * sizeof file[0]};
}

std::string StringLibrary(const Texts& texts)
{
    constexpr int kStringResource = 6;
    std::string source = ".section .note.GNU-stack, \"\", %progbits\n.section korvel_resources, \"a\"\n";
    for (auto [number, text] : texts) {
        std::ranges::replace(text, u'@', u'\n');
        const Bytes bytes = ToWideBytes(text);
        source +=
            fmt::format(".long {}, {}, {}\n.byte {}\n", kStringResource, number, bytes.size(), fmt::join(bytes, ","));
    }
    return source;
}

}

int main(int argc, char** argv)
try {
    if (argc < 4)
        throw std::runtime_error("usage: korvel-lang texts|strings OUTPUT SOURCE...");
    const Texts texts = ReadTexts({argv + 3, argv + argc});
    std::ofstream output(argv[2], std::ios::binary);
    output << (std::string_view(argv[1]) == "texts" ? TextFile(texts) : StringLibrary(texts)) << std::flush;
    return output ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
