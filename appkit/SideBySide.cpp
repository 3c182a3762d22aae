#include "appkit/SideBySide.h"

#include "platform/Thread.h"

#include <vector>

void InTurn(std::span<const std::function<void()>> jobs)
{
    for (const std::function<void()>& job : jobs)
        job();
}

void OnThreads(std::span<const std::function<void()>> jobs)
{
    if (jobs.empty())
        return;
    std::vector<CWinThread> threads;
    for (const std::function<void()>& job : jobs.subspan(1))
        threads.emplace_back(job);
    jobs.front()();
    for (CWinThread& thread : threads)
        thread.Join();
}
