#pragma once

#include "base/SharedMemory.h"
#include "base/Wave.h"
#include "platform/Handle.h"

inline constexpr UINT SND_ASYNC = 0x1;
inline constexpr UINT SND_LOOP = 0x8;

// Plays a wave file in place of the process's last one, for as long as the process lives. An empty path only
// stops the last one.
bool sndPlaySound(CStringView path, UINT flags);

// The low word is the volume of all wave output, on both channels.
void waveOutSetVolume(DWORD volume);

// Makes the audio driver read its settings (the click on a touch) again.
void AudioUpdateFromRegistry();

// Wave output in the device's one format, played at the pace of its clock. It starts paused.
// One thread writes and flushes; any may pause it or set its gain.
class CWaveOut {
public:
    explicit CWaveOut(DWORD bufferFrames, bool looped = false);

    // Waits for room as needed; false when the thread was asked to stop.
    bool Write(std::span<const SoundFrame> frames);
    void Flush() const;
    void Control(bool running, float gain = 1) const;

    // True when no more than that many frames are left to play.
    bool WaitUntilQueued(DWORD frames, DWORD milliseconds = INFINITE) const;

    // Both count from its creation; flushed frames count as played.
    std::uint64_t FramesWritten() const;
    std::uint64_t FramesPlayed() const;

private:
    DWORD m_capacity;
    bool m_looped;
    CHandle m_stream;
    SharedMemory m_ring;
};
