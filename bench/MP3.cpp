#include "bench/support/Playback.h"
#include "mp3/Messages.h"
#include "mp3/NowPlayingCtrl.h"
#include "tests/support/Music.h"

#include <fmt/core.h>
#include <id3tag.h>
#include <thread>

namespace bench {
namespace {

using namespace tests;
using namespace std::chrono_literals;

// Artists, albums and titles all come in order, which is the worst case for a naive sort.
void FillCard(const fs::path& card, int tracks)
{
    const std::string sound = Generate("sine=d=0.1", "mp3");
    for (int i = 0; i < tracks; ++i) {
        const std::string artist = fmt::format("Artist {:04}", i / 50);
        const std::string album = fmt::format("Album {:04}", i / 10);
        const std::string title = fmt::format("Title {:05}", i);
        WriteFile(card / artist / album / (title + ".mp3"),
                  Id3Tag(Id3Text("TIT2", title) + Id3Text("TPE1", artist) + Id3Text("TALB", album) +
                         Id3Text("TCON", std::to_string(i % 80))) +
                      sound);
    }
}

void ReadAllTags(const fs::path& card)
{
    for (const auto& entry : fs::recursive_directory_iterator(card)) {
        if (!entry.is_regular_file())
            continue;
        id3_file* file = id3_file_open(entry.path().c_str(), ID3_FILE_MODE_READONLY);
        for (const char* id : {"TIT2", "TALB", "TPE1", "TCON"}) {
            const id3_frame* frame = id3_tag_findframe(id3_file_tag(file), id, 0);
            std::free(id3_ucs4_utf8duplicate(id3_field_getstrings(id3_frame_field(frame, 1), 0)));
        }
        id3_file_close(file);
    }
}

void Require(const testing::AssertionResult& shown)
{
    if (!shown)
        throw std::runtime_error(shown.message());
}

struct ScanTimes {
    double player = 1e9;
    double bareLoop = 1e9;
    double playerCpu = 1e9; // all the device's processes
    double bareLoopCpu = 1e9;
    double playerMegabytes = 0; // the player's own, after its first scan
};

double OwnMegabytes(const std::vector<int>& processIds);

double ThreadCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The bare loop reads the tags on a thread of its own while the player scans, so both meet the same load. The
// processor time holds better than the real time on a busy machine.
ScanTimes TimeScan(int tracks)
{
    Device device;
    FillCard(device.Card(), tracks);
    device.BootBare({"--sd", device.Card()});
    ScanTimes best;
    for (int run = 0; run < 5; ++run) {
        device.Start("MP3");
        device.Advance(299);
        const std::vector<int> processes = AllProcessIds(device);
        double bareLoop = 0, bareLoopCpu = 0;
        std::thread beside([&] {
            const double before = ThreadCpuSeconds();
            bareLoop = SecondsFor([&] { ReadAllTags(device.Card()); });
            bareLoopCpu = ThreadCpuSeconds() - before;
        });
        const double cpuBefore = CpuSeconds(processes);
        best.player = std::min(best.player, SecondsFor([&] { device.Advance(101); }));
        best.playerCpu = std::min(best.playerCpu, CpuSeconds(processes) - cpuBefore);
        beside.join();
        best.bareLoop = std::min(best.bareLoop, bareLoop);
        best.bareLoopCpu = std::min(best.bareLoopCpu, bareLoopCpu);
        Require(device.Shows(fmt::format("1 / {}", tracks)));
        if (run == 0)
            best.playerMegabytes = OwnMegabytes(device.ProcessIds("MP3"));
        device.Key("F1");
    }
    return best;
}

// The player's own memory once it has scanned a card without music and shows its empty library.
double EmptyLibraryMegabytes()
{
    Device device;
    fs::create_directories(device.Card());
    device.BootBare({"--sd", device.Card()});
    device.Start("MP3");
    device.Advance(400);
    Require(device.Shows("0 / 0"));
    return OwnMegabytes(device.ProcessIds("MP3"));
}

FIGURES(Scan)
{
    const ScanTimes small = TimeScan(10'000);
    Report({"10,000 tracks to All Tracks", small.player, "s", "beside it, reading the tags", small.bareLoop, 0.8});
    Report({"  the processor time of that", small.playerCpu, "s", "the tag reading's", small.bareLoopCpu, 0.8});
    const ScanTimes large = TimeScan(100'000);
    // As times of the loop beside them, so that a change in the machine's load between the two does not count.
    Report({"100,000 tracks, times the loop beside", large.playerCpu / large.bareLoopCpu, "",
            "10,000 tracks, times theirs", small.playerCpu / small.bareLoopCpu, 1.2});
    // What the library costs for each track: the player holding 100,000 of them beside the same player holding
    // none, in KB, and the budget for it.
    const double perTrack = (large.playerMegabytes - EmptyLibraryMegabytes()) * 1024 / 100'000;
    Report({"memory for each of 100,000 tracks", perTrack, "KB", "budget", 0.30});
}

// The longest stretch of silence, in milliseconds.
double LongestGap(const Sound& sound)
{
    std::size_t longest = 0;
    for (std::size_t run = 0; const SoundFrame& frame : sound)
        longest = std::max(longest, run = frame.left == 0 && frame.right == 0 ? run + 1 : 0);
    return 1000.0 * static_cast<double>(longest) / kSampleRate;
}

double GapWhileScrolling(const Device& device)
{
    const fs::path recording = device.Stick() / "heard.wav";
    device.Post("QV_MP3", mp3::UM_SHOW_SCREEN, mp3::kBrowseScreen);
    device.Ctl({"record", recording});
    for (int step = 0; step < 500; ++step) {
        device.Slide("right", -1);
        std::this_thread::sleep_for(10ms);
    }
    device.Ctl({"record", "stop"});
    return LongestGap(DecodeWave(ReadBytes(recording)).value());
}

FIGURES(Playing)
{
    const TemporaryFolder folder;
    const fs::path track = folder / "A.mp3";
    WriteFile(track, Generate("anoisesrc=d=60:c=pink:r=44100", "mp3", "-ac 2 -b:a 192k"));
    ComparePlayback({.what = "192 kbit/s",
                     .program = "MP3",
                     .media = track,
                     .start =
                         [&](Device& device, const Device::Words& options) {
                             PutOnCard(device, track);
                             Device::Words words = options;
                             words.insert(words.end(), {"--sd", device.Card()});
                             device.BootBare(words);
                             device.Start("MP3");
                             std::this_thread::sleep_for(2s);
                             device.Tap(300, 50);
                         },
                     .reference = ""});

    Device device;
    FillCard(device.Card(), 500);
    fs::copy_file(track, device.Card() / "A.mp3");
    device.BootBare({"--sd", device.Card(), "--clock", "real"});
    device.Start("MP3");
    std::this_thread::sleep_for(2s);
    device.Tap(300, 50);
    std::this_thread::sleep_for(2s);
    Report({"longest gap while the list scrolls", GapWhileScrolling(device), "ms", "budget", 1});
}

// Leaves out the libraries' pages, whose share changes with whatever else runs on the machine.
double OwnMegabytes(const std::vector<int>& processIds)
{
    double kilobytes = 0;
    for (const int id : processIds) {
        const std::string summary = ReadText(fmt::format("/proc/{}/smaps_rollup", id));
        for (const std::string_view field : {"Pss_Anon:", "Pss_Shmem:"})
            kilobytes += std::stod(summary.substr(summary.find(field) + field.size()));
    }
    return kilobytes / 1024;
}

FIGURES(TrackChanges)
{
    Device device;
    fs::copy(BuildFolder() / "image/Card/Music", device.Card());
    device.BootBare({"--sd", device.Card()});
    device.Start("MP3");
    device.Advance(400);
    device.Tap(160, 250); // Repeat
    device.Tap(300, 50);

    // Whole rounds of the card, so that both readings are taken on the same track.
    const auto memoryAfter = [&](int changes) {
        for (int change = 0; change < changes; ++change) {
            device.Post("QV_MP3", mp3::UM_PLAYING_BUTTON, mp3::CNowPlayingCtrl::kNext);
            device.Advance(1100);
        }
        return OwnMegabytes(AllProcessIds(device));
    };
    const double warm = memoryAfter(70);
    Report({"memory after 1,001 more track changes", memoryAfter(1001), "MB", "after 70", warm, 1.05});
}

}
}
