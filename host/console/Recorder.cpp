#include "host/console/Recorder.h"

namespace host {

Recorder::Recorder(Mixer& mixer) : m_mixer(mixer)
{
    mixer.output.Listen([this](const Sound& sound) {
        if (!m_file.is_open())
            return;
        Write({reinterpret_cast<const std::uint8_t*>(sound.data()), sound.size() * sizeof(SoundFrame)});
        m_frames += sound.size();
    });
}

void Recorder::Start(const std::string& path)
{
    Stop();
    std::ofstream file(path, std::ios::binary);
    if (!file)
        throw Refusal("cannot write {}: {}", path, strerror(errno));
    m_mixer.SetContinuous(true);
    m_file = std::move(file);
    m_frames = 0;
    Write(WaveHeader(0));
}

void Recorder::Stop()
{
    if (!m_file.is_open())
        return;
    m_mixer.SetContinuous(false);
    m_file.seekp(0);
    Write(WaveHeader(m_frames));
    m_file.close();
}

void Recorder::Write(ByteView bytes)
{
    m_file << AsText(bytes);
}

}
