#pragma once

#include "host/board/SoundQueue.h"

namespace host {

// Plays the mixer's output on the machine, as the machine's sound takes it. Without a sound device it says so and
// stays silent.
class Speaker : public Mixer::Player {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker() override;

    void Queue(std::int64_t now, std::int64_t first, const Sound& sound) override;
    std::int64_t TakeBack(std::int64_t from, std::int64_t step) override;

private:
    static void Fill(void* speaker, std::uint8_t* bytes, int length);

    Mixer& m_mixer;
    SoundQueue m_queue;
    std::uint32_t m_output = 0; // the SDL device, whose lock guards the queue
};

}
