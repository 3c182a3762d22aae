#include "host/console/Speaker.h"

#include <SDL.h>

namespace host {
namespace {

// The machine's sound takes this many frames at a time; each time wakes a thread, so fewer would cost more.
constexpr std::uint16_t kFramesAtATime = 1024;

// The mixer works in bursts, so a little more than the machine takes at a time is kept in hand; much more would
// only be delay.
constexpr std::size_t kReserveFrames = kSampleRate * 40 / 1000;
constexpr std::size_t kMostQueuedFrames = kSampleRate * 200 / 1000;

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
