#include "host/console/Speaker.h"

#include <SDL.h>
#include <dlfcn.h>

namespace host {
namespace {

// The machine's sound takes this many frames at a time; each time wakes a thread, so fewer would cost more.
constexpr std::uint16_t kFramesAtATime = 1024;

// The mixer works in bursts, so a little more than the machine takes at a time is kept in hand; much more would
// only be delay.
constexpr std::size_t kReserveFrames = kSampleRate * 40 / 1000;
constexpr std::size_t kMostQueuedFrames = kSampleRate * 200 / 1000;

extern "C" void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own lines to stderr for every device that SDL tries, which only repeat, unclearly, what the line
// below says. So they go nowhere. ALSA is looked up, not linked, for a machine may have none; the library stays
// loaded, so SDL finds it as it was left.
void SilenceAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (const auto setHandler =
            alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        setHandler(IgnoreAlsa);
}

void Play(SDL_AudioDeviceID output, const Sound& sound)
{
    const auto queue = [&](const Sound& frames) {
        SDL_QueueAudio(output, frames.data(), frames.size() * sizeof(SoundFrame));
    };
    const std::size_t queued = SDL_GetQueuedAudioSize(output) / sizeof(SoundFrame);
    if (queued == 0)
        queue(Sound(kReserveFrames));
    if (queued < kMostQueuedFrames)
        queue(sound);
}

}

Speaker::Speaker(Mixer& mixer)
{
    const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = kFramesAtATime};
    SDL_AudioDeviceID output = 0;
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        output = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (output == 0) {
        fmt::print(stderr, "korvel: there is no sound device, so the device runs silent\n");
        return;
    }
    SDL_PauseAudioDevice(output, 0);
    mixer.SetHeard(true);
    // The mixer outlives this, and may still empty itself into a recording; SDL ignores a closed device.
    mixer.output.Listen([output](const Sound& sound) { Play(output, sound); });
}

Speaker::~Speaker()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}
