#pragma once

#include "host/board/Mixer.h"

#include <fstream>

namespace host {

// Writes what the speaker plays, silence included, to a wave file.
class Recorder {
public:
    explicit Recorder(Mixer& mixer);
    ~Recorder() { Stop(); }

    void Start(const std::string& path);
    void Stop();

private:
    void Write(ByteView bytes);

    Mixer& m_mixer;
    std::ofstream m_file;
    std::size_t m_frames = 0;
};

}
