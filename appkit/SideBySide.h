#pragma once

#include <functional>
#include <span>

// How work that may run at the same time is run: each job once, and the call returns when all have run. Jobs
// share nothing but what they only read, and each writes its own part of the result, so either way gives the same.
using SideBySide = std::function<void(std::span<const std::function<void()>> jobs)>;

// One after the other on the calling thread, as a program does where it has no threads to spare, and as tests
// and fuzzers do, which have no device to start threads on.
void InTurn(std::span<const std::function<void()>> jobs);

// The first job on the calling thread, each of the others on a thread of its own.
void OnThreads(std::span<const std::function<void()>> jobs);
