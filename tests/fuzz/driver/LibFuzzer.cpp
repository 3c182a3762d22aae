// korvel-fuzz alone lists the targets. korvel-fuzz CORPUS [libFuzzer's options] fuzzes the target that the
// corpus folder is named after.

#include "tests/fuzz/Target.h"
#include "tests/support/Paths.h"

namespace {

const fuzz::Target* g_target = nullptr;

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (*argc < 2) {
        for (const auto& target : fuzz::Target::All())
            std::puts(target.first.c_str());
        std::exit(EXIT_SUCCESS);
    }
    const std::filesystem::path corpus = (*argv)[1];
    g_target = fuzz::Target::All().at(corpus.filename());
    for (int number = 0; const Bytes& seed : g_target->seeds())
        tests::WriteFile(corpus / ("seed-" + std::to_string(++number)), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_target->run({data, size});
    return 0;
}
