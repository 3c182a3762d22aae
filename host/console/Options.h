#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace host {

struct Options {
    using Assignments = std::vector<std::pair<std::string, std::string>>;

    std::filesystem::path state;
    std::string card; // empty: the sample card
    std::string stick;
    int scale = 2;
    bool headless = false;
    bool manualClock = false;
    bool trustCards = false;
    int memoryMegabytes = 256;
    Assignments terminals;
    Assignments lines;

    // Nothing when it has printed the help.
    static std::optional<Options> Parse(int argc, char** argv);
};

}
