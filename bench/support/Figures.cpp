#include "bench/support/Figures.h"

#include <csignal>
#include <fmt/core.h>
#include <fstream>
#include <sys/syscall.h>
#include <thread>

namespace bench {

void Report(const Figure& figure)
{
    const double ratio = figure.value / figure.reference;
    fmt::print("{:<46} {:>9.3f} {:<3} {:<28} {:>9.3f}  ratio {:>5.2f} (at most {})  {}\n", figure.what, figure.value,
               figure.unit, figure.referenceName, figure.reference, ratio, figure.limit,
               ratio <= figure.limit ? "ok" : "MISSED");
    std::fflush(stdout);
}

double SecondsFor(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSecondsFor(int runs, const std::function<void()>& work)
{
    double best = SecondsFor(work);
    while (--runs > 0)
        best = std::min(best, SecondsFor(work));
    return best;
}

std::vector<int> AllProcessIds(const tests::Device& device)
{
    std::vector<int> ids{device.HostId()};
    std::istringstream lines(device.Ctl({"ps"}));
    std::string name;
    for (int id = 0; lines >> id >> name;)
        ids.push_back(id);
    return ids;
}

double CpuSeconds(const std::vector<int>& processIds)
{
    double nanoseconds = 0;
    for (const int id : processIds)
        for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id)))
            if (double used = 0; std::ifstream(thread.path() / "schedstat") >> used)
                nanoseconds += used;
    return nanoseconds / 1e9;
}

double MemoryMegabytes(const std::vector<int>& processIds)
{
    double kilobytes = 0;
    for (const int id : processIds) {
        const std::string summary = tests::ReadText(fmt::format("/proc/{}/smaps_rollup", id));
        kilobytes += std::stod(summary.substr(summary.find("Pss:") + 4));
    }
    return kilobytes / 1024;
}

double CpuPercentOver(double seconds, const std::vector<int>& processIds)
{
    const double before = CpuSeconds(processIds);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return (CpuSeconds(processIds) - before) / seconds * 100;
}

// The shell replaces itself with the command, so the id is the command's own.
Peer::Peer(const std::string& command)
{
    const auto [status, output] = tests::Shell("(exec " + command + " >/dev/null 2>&1 </dev/null & echo $!)");
    if (status != 0)
        throw std::runtime_error(command + " did not start: " + output);
    m_id = std::stoi(output);
    m_process = UniqueFd(static_cast<int>(syscall(SYS_pidfd_open, m_id, 0)));
}

Peer::~Peer()
{
    if (m_process)
        syscall(SYS_pidfd_send_signal, m_process.Get(), SIGTERM, nullptr, 0);
}

SharesSideBySide CpuPercentBeside(double seconds, const tests::Device& device, const std::string& program,
                                  const Peer& peer)
{
    return CpuPercentBeside(seconds, device, program, {}, {peer.Id()});
}

SharesSideBySide CpuPercentBeside(double seconds, const tests::Device& device, const std::string& program,
                                  const std::vector<int>& besideDevice, const std::vector<int>& peer)
{
    std::vector<int> all = AllProcessIds(device);
    all.insert(all.end(), besideDevice.begin(), besideDevice.end());
    const std::vector<int> programs = device.ProcessIds(program);
    const auto read = [&] {
        return SharesSideBySide{CpuSeconds(all), CpuSeconds({device.HostId()}), CpuSeconds(programs), CpuSeconds(peer)};
    };
    const SharesSideBySide before = read();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const SharesSideBySide after = read();
    const auto percent = [&](double SharesSideBySide::*share) {
        return (after.*share - before.*share) / seconds * 100;
    };
    return {percent(&SharesSideBySide::device), percent(&SharesSideBySide::host), percent(&SharesSideBySide::program),
            percent(&SharesSideBySide::peer)};
}

}

// The figures are the output; the library's own table would only repeat how long it took to get them.
int main(int argc, char** argv)
{
    struct Quiet : benchmark::BenchmarkReporter {
        bool ReportContext(const Context&) override { return true; }
        void ReportRuns(const std::vector<Run>&) override {}
    } quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&quiet);
    return 0;
}
