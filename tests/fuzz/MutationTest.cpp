#include "tests/fuzz/Target.h"

#include <gtest/gtest.h>
#include <random>

// The short form of `./korvel fuzz`: blind, seeded damage to every target's well-formed inputs.
namespace fuzz {
namespace {

void Damage(Bytes& input, std::mt19937& random)
{
    if (input.empty())
        return;
    // Headers matter most, so the beginning is hit more often.
    const std::size_t at = random() % std::min<std::size_t>(input.size(), random() % 2 ? 64 : SIZE_MAX);
    switch (random() % 5) {
    case 0: input.resize(at); break;
    case 1: input.insert(input.begin() + at, random() % 300, input[at]); break;
    case 2: input[at] = random() % 2 ? 0xFF : 0; break;
    default: input[at] = random();
    }
}

TEST(Mutations, NoDamagedInputBreaksItsReader)
{
    for (const auto& [name, target] : Target::All()) {
        std::printf("%s\n", name.c_str());
        std::fflush(stdout);
        std::mt19937 random(1);
        const std::vector<Bytes> seeds = target->seeds();
        ASSERT_FALSE(seeds.empty());
        for (int round = 0; round < 1000; ++round) {
            Bytes input = seeds[round % seeds.size()];
            for (unsigned hits = random() % 5; hits > 0; --hits)
                Damage(input, random);
            target->run(input);
        }
    }
}

}
}
