#include "host/console/Speaker.h"

#include <SDL.h>
#include <dlfcn.h>

namespace host {
namespace {

// The machine's sound takes this many frames at a time, and each time wakes a thread. The mixer gives it its sound
// ahead of time and takes back what a change makes stale, so a click waits at most for the period being played.
constexpr std::uint16_t kFramesAtATime = 4096;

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

}

Speaker::Speaker(Mixer& mixer) : m_mixer(mixer), m_queue(kFramesAtATime)
{
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = 2,
                               .samples = kFramesAtATime,
                               .callback = Fill,
                               .userdata = this};
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        m_output = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (m_output == 0) {
        fmt::print(stderr, "korvel: there is no sound device, so the device runs silent\n");
        return;
    }
    SDL_PauseAudioDevice(m_output, 0);
    mixer.SetPlayer(this);
}

// The device's loop has ended by now, so nothing else touches the mixer.
Speaker::~Speaker()
{
    if (m_output != 0) {
        m_mixer.SetPlayer(nullptr);
        SDL_CloseAudioDevice(m_output);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Queue(std::int64_t now, std::int64_t first, const Sound& sound)
{
    SDL_LockAudioDevice(m_output);
    m_queue.Queue(now, first, sound);
    SDL_UnlockAudioDevice(m_output);
}

std::int64_t Speaker::TakeBack(std::int64_t from, std::int64_t step)
{
    SDL_LockAudioDevice(m_output);
    const std::int64_t back = m_queue.TakeBack(from, step);
    SDL_UnlockAudioDevice(m_output);
    return back;
}

// On SDL's thread, which holds the device's lock meanwhile.
void Speaker::Fill(void* speaker, std::uint8_t* bytes, int length)
{
    static_assert(sizeof(SoundFrame) == 4 && alignof(SoundFrame) <= 4);
    static_cast<Speaker*>(speaker)->m_queue.Take(
        {reinterpret_cast<SoundFrame*>(bytes), static_cast<std::size_t>(length) / sizeof(SoundFrame)});
}

}
