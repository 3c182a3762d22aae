#pragma once

#include "base/UniqueFd.h"
#include "tests/support/Device.h"

#include <benchmark/benchmark.h>

namespace bench {

// A benchmark measures once, in its own way, and reports figures:
//     FIGURES(Name) { ...; Report({...}); }
#define FIGURES(name)                                                                                                  \
    void name();                                                                                                       \
    void Run##name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        for ([[maybe_unused]] auto once : state)                                                                       \
            name();                                                                                                    \
    }                                                                                                                  \
    BENCHMARK(Run##name)->Name(#name)->Iterations(1);                                                                  \
    void name()

struct Figure {
    std::string what;
    double value;
    std::string unit;
    std::string referenceName; // measured in the same run, or a budget
    double reference;
    double limit = 1; // of the ratio
};

void Report(const Figure& figure);

double SecondsFor(const std::function<void()>& work);

// The shortest of several runs.
double BestSecondsFor(int runs, const std::function<void()>& work);

// The host's and all the programs'.
std::vector<int> AllProcessIds(const tests::Device& device);

// The processor time of their living threads so far, and their proportional set size.
double CpuSeconds(const std::vector<int>& processIds);
double MemoryMegabytes(const std::vector<int>& processIds);

// The share of a core, in percent, that they use during that much real time.
double CpuPercentOver(double seconds, const std::vector<int>& processIds);

// A program that runs beside the device, so that the machine's load weighs on both alike. It is started in the
// background and ended, if it still runs, when this goes.
class Peer {
public:
    explicit Peer(const std::string& command);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    int Id() const { return m_id; }

private:
    int m_id;
    UniqueFd m_process; // so that the end signals this process, even after its id has gone to another
};

// Shares of a core, in percent, over one stretch of real time.
struct SharesSideBySide {
    double device = 0; // all its processes
    double host = 0;
    double program = 0; // the one named
    double peer = 0;    // all its processes
};

SharesSideBySide CpuPercentBeside(double seconds, const tests::Device& device, const std::string& program,
                                  const Peer& peer);

// The same, with other processes counted for the device (such as its X server), and a peer of several processes.
SharesSideBySide CpuPercentBeside(double seconds, const tests::Device& device, const std::string& program,
                                  const std::vector<int>& besideDevice, const std::vector<int>& peer);

}
