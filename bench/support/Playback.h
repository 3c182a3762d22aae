#pragma once

#include "bench/support/Figures.h"

namespace bench {

namespace fs = std::filesystem;

// The two sides of a comparison each get two cores of their own, so that neither takes the other's time, and the
// machine's other work weighs on both alike.
enum class Side { Device, Reference };

// Whatever the work starts runs on the side's cores.
void OnCores(Side side, const std::function<void()>& work);
std::string CoresOf(Side side); // as taskset takes them

// An X server of its own on the side's cores, so that the time it takes to show a window counts for that side.
class Display {
public:
    explicit Display(Side side);

    const std::string& Name() const { return m_name; }
    int Id() const { return m_server->Id(); }

private:
    tests::TemporaryFolder m_folder;
    std::unique_ptr<Peer> m_server;
    std::string m_name;
};

// A video or a song played on both sides at once, as a person plays it, or with nothing shown or heard.
struct Playback {
    enum Kind { InWindow, Headless };

    std::string what;    // the figure's name
    std::string program; // the device's player, whose share is reported
    fs::path media;      // a file on the device's card
    std::function<void(tests::Device&, const tests::Device::Words& options)> start; // boots and plays
    std::string reference; // the options that make mpv do the same work, beside the output's
};

// The file on the device's card, as a link to the one that the reference plays, so both read the same bytes.
void PutOnCard(const tests::Device& device, const fs::path& media);

// The medians over several runs, each measured after the start.
SharesSideBySide MedianShares(const Playback& playback, Playback::Kind kind);

// Reports the whole device against mpv, and the host's share against the player's.
void ComparePlayback(const Playback& playback);

}
