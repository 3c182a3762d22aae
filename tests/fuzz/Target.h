#pragma once

#include "base/Bytes.h"

#include <map>
#include <string>

namespace fuzz {

// Something that reads bytes from outside. A global one of these in targets/ makes it known.
struct Target {
    using Run = void (*)(ByteView input);
    using Seeds = std::vector<Bytes> (*)();

    Target(const std::string& name, Seeds seeds, Run run) : seeds(seeds), run(run) { All()[name] = this; }

    static std::map<std::string, const Target*>& All()
    {
        static std::map<std::string, const Target*> targets;
        return targets;
    }

    Seeds seeds; // well-formed inputs to start from
    Run run;
};

inline Bytes Seed(std::string_view text)
{
    return {text.begin(), text.end()};
}

// What must hold whatever the input.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

}
