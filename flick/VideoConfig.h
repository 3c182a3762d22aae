#pragma once

#include "platform/Types.h"

namespace flick {

// FLICK.cfg: how loud videos are, and how loud the video input is.
class VideoConfig {
public:
    // What the device's volume is set to when the player gives the sound back.
    static constexpr int FullVolume() { return 10; }

    // Both are false for a file with the wrong magic, whose levels count all the same.
    bool Load();
    bool Decode(ByteView file);

    bool Save() const;
    Bytes Encode() const;

    int GetVideoLevel() const { return m_nVideoLevel; }
    int GetAvInLevel() const { return m_nAvInLevel; }
    void SetVideoLevel(int level) { m_nVideoLevel = std::clamp(level, 0, FullVolume()); }
    void SetAvInLevel(int level) { m_nAvInLevel = std::clamp(level, 0, FullVolume()); }

    // What KORVEL_SetVolume takes for each level; the driver has the same eleven steps.
    int GetVideoVolume() const { return m_nVideoLevel; }
    int GetAvInVolume() const { return m_nAvInLevel; }

private:
    int m_nVideoLevel = 5;
    int m_nAvInLevel = 5;
};

}
