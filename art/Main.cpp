#include "art/Gallery.h"

#include <iostream>

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::runtime_error("usage: korvel-art IMAGE-FOLDER BUILT-IN-FOLDER");
    const art::Gallery gallery(argv[1], argv[2]);
    for (const auto make : art::Collection::All())
        make(gallery);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
