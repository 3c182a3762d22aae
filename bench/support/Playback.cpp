#include "bench/support/Playback.h"

#include <algorithm>
#include <fmt/core.h>
#include <sched.h>
#include <sys/stat.h>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

// On a machine that other work shares, one side's share over 20 s moves by a quarter either way from run to run,
// even with nothing beside it; the median of five runs moves less than that of three.
constexpr int kRuns = 5;
constexpr auto kStart = 5s;     // neither side's start is counted
constexpr double kSeconds = 20; // then each side's processor time is taken over this long

// The device mixes 16-bit stereo at 44.1 kHz, and mpv is asked for the same, so both sides move the same bytes.
constexpr int kSoundBytesPerSecond = 44100 * 2 * 2;

// The top four of the cores that the bench may use, where the machine's other work lands last; so two benches
// started with taskset on different cores keep out of each other's way.
cpu_set_t CoreSet(Side side)
{
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cores;
    for (int core = CPU_SETSIZE - 1; core >= 0 && cores.size() < 4; --core)
        if (CPU_ISSET(core, &allowed))
            cores.push_back(core);
    cpu_set_t set;
    CPU_ZERO(&set);
    const std::size_t first = side == Side::Reference ? 0 : 2;
    for (std::size_t i = first; i < std::min(first + 2, cores.size()); ++i)
        CPU_SET(cores[i], &set);
    return set;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

// What "the same" is. In a window each side shows every picture in a window of the screen's size, on an X server
// of its own whose time counts for it, and its sound is taken at a sound card's pace: the device's by SDL's disk
// driver, which plays into /dev/null as fast as a card would, mpv's from a FIFO by a reader on mpv's cores, whose
// time counts as mpv's. Headless the device shows and hears nothing (its pictures are only counted until the screen
// is looked at, and its mixer only passes the sound by), and mpv decodes and scales its pictures to the size of the
// screen but puts them and its sound nowhere.
class Reference {
public:
    Reference(const Playback& playback, const Display* display)
    {
        const std::string cores = "taskset -c " + CoresOf(Side::Reference);
        const std::string common = fmt::format("mpv --no-config --length={} {} ",
                                               std::chrono::seconds(kStart).count() + kSeconds + 5, playback.reference);
        if (!display) {
            m_parts.emplace_back(
                std::make_unique<Peer>(cores + " " + common + "--vo=null --ao=null " + Quoted(playback.media)));
            return;
        }
        const fs::path sink = m_folder / "sound";
        if (mkfifo(sink.c_str(), S_IRUSR | S_IWUSR) != 0)
            throw std::runtime_error("cannot make a FIFO");
        m_parts.emplace_back(
            std::make_unique<Peer>(fmt::format("{} pv -q -L {} {}", cores, kSoundBytesPerSecond, Quoted(sink))));
        m_parts.emplace_back(std::make_unique<Peer>(fmt::format(
            "env DISPLAY={} {} {} --vo=x11 --ao=pcm --ao-pcm-file={} --ao-pcm-waveheader=no --audio-format=s16 "
            "--audio-samplerate=44100 --audio-channels=stereo {}",
            display->Name(), cores, common, Quoted(sink), Quoted(playback.media))));
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& part : m_parts)
            ids.push_back(part->Id());
        return ids;
    }

private:
    tests::TemporaryFolder m_folder;
    std::vector<std::unique_ptr<Peer>> m_parts;
};

SharesSideBySide MeasureOnce(const Playback& playback, Playback::Kind kind)
{
    std::optional<Display> deviceDisplay, referenceDisplay;
    tests::Device::Words options{"--clock", "real"};
    if (kind == Playback::InWindow) {
        deviceDisplay.emplace(Side::Device);
        referenceDisplay.emplace(Side::Reference);
        setenv("DISPLAY", deviceDisplay->Name().c_str(), 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        options.insert(options.end(), {"--scale", "1"});
    }
    tests::Device device;
    OnCores(Side::Device, [&] { playback.start(device, options); });
    const Reference reference(playback, referenceDisplay ? &*referenceDisplay : nullptr);
    std::this_thread::sleep_for(kStart);

    std::vector<int> besideDevice, referenceIds = reference.Ids();
    if (kind == Playback::InWindow) {
        besideDevice.push_back(deviceDisplay->Id());
        referenceIds.push_back(referenceDisplay->Id());
    }
    SharesSideBySide shares = CpuPercentBeside(kSeconds, device, playback.program, besideDevice, referenceIds);
    device.PowerOff();
    return shares;
}

}

void OnCores(Side side, const std::function<void()>& work)
{
    cpu_set_t before;
    sched_getaffinity(0, sizeof before, &before);
    const cpu_set_t cores = CoreSet(side);
    sched_setaffinity(0, sizeof cores, &cores);
    const std::shared_ptr<void> restores(nullptr, [&](void*) { sched_setaffinity(0, sizeof before, &before); });
    work();
}

std::string CoresOf(Side side)
{
    const cpu_set_t cores = CoreSet(side);
    std::string list;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &cores))
            list += (list.empty() ? "" : ",") + std::to_string(core);
    return list;
}

// The server names the display that it found free.
Display::Display(Side side)
{
    const fs::path named = m_folder / "display";
    m_server = std::make_unique<Peer>(fmt::format("taskset -c {} Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 "
                                                  "3>{}",
                                                  CoresOf(side), Quoted(named)));
    for (const auto end = std::chrono::steady_clock::now() + 10s; m_name.empty();) {
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("Xvfb did not start");
        std::this_thread::sleep_for(10ms);
        if (const std::string number = tests::ReadText(named); number.ends_with('\n'))
            m_name = ":" + number.substr(0, number.size() - 1);
    }
}

void PutOnCard(const tests::Device& device, const fs::path& media)
{
    fs::create_directories(device.Card());
    fs::create_hard_link(media, device.Card() / media.filename());
}

SharesSideBySide MedianShares(const Playback& playback, Playback::Kind kind)
{
    std::vector<SharesSideBySide> runs;
    for (int run = 0; run < kRuns; ++run)
        runs.push_back(MeasureOnce(playback, kind));
    const auto median = [&](double SharesSideBySide::*share) {
        std::vector<double> values;
        for (const SharesSideBySide& shares : runs)
            values.push_back(shares.*share);
        return Median(values);
    };
    return {median(&SharesSideBySide::device), median(&SharesSideBySide::host), median(&SharesSideBySide::program),
            median(&SharesSideBySide::peer)};
}

// In a window the device's share takes in its X server's, and mpv's its X server's and its sound reader's.
void ComparePlayback(const Playback& playback)
{
    const SharesSideBySide window = MedianShares(playback, Playback::InWindow);
    Report({playback.what + ", in a window, heard", window.device, "%", "beside it, mpv likewise", window.peer, 0.67});
    Report({"  the host's share of that", window.host, "%", "the whole device's", window.device, 1});
    const SharesSideBySide headless = MedianShares(playback, Playback::Headless);
    Report({playback.what + ", headless", headless.device, "%", "beside it, mpv to nothing", headless.peer, 0.67});
    Report({"  the host's share of that", headless.host, "%", "the player's", headless.program, 0.5});
}

}
