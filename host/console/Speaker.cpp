#include "host/console/Speaker.h"

#include <SDL.h>

namespace host {
namespace {

// The mixer works in bursts, so a little sound is kept in hand; much more would only be delay.
constexpr std::size_t kReserveFrames = kSampleRate * 40 / 1000;
constexpr std::size_t kMostQueuedFrames = kSampleRate * 200 / 1000;

}

Speaker::Speaker(Mixer& mixer)
{
    const SDL_AudioSpec format{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_output = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_output == 0) {
        fmt::print(stderr, "korvel: there is no sound device, so the device runs silent\n");
        return;
    }
    SDL_PauseAudioDevice(m_output, 0);
    mixer.output.Listen([this](const Sound& sound) { Play(sound); });
}

Speaker::~Speaker()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(const Sound& sound) const
{
    const auto queue = [&](const Sound& frames) {
        SDL_QueueAudio(m_output, frames.data(), frames.size() * sizeof(SoundFrame));
    };
    const std::size_t queued = SDL_GetQueuedAudioSize(m_output) / sizeof(SoundFrame);
    if (queued == 0)
        queue(Sound(kReserveFrames));
    if (queued < kMostQueuedFrames)
        queue(sound);
}

}
