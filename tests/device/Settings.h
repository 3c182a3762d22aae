#pragma once

#include <cstdlib>

namespace tests {

// The long form of a test is asked for in the environment.
inline int Setting(const char* variable, int fallback)
{
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : fallback;
}

}
