#pragma once

#include "host/board/Codec.h"
#include "host/board/Gpio.h"
#include "host/board/Mixer.h"

namespace host {

// The programs' way to the speaker: sound streams, the wave volume, the click on a touch, and the device
// volume, which arrives as the data of a named event and is acknowledged in the driver globals page.
class AudioDriver {
public:
    AudioDriver(Wiring& wiring, Mixer& mixer, Codec& codec, Gpio& gpio);

private:
    static constexpr std::uint32_t kLoudest = 10;

    void ServeStreams();
    void ServeSettings();
    void Reset();
    void TakeVolume();
    void SetWaveVolume(std::uint32_t volume);
    void ReloadSettings();
    void Click();
    void Reshape();

    Wiring& m_wiring;
    Mixer& m_mixer;
    Codec& m_codec;
    Gpio& m_gpio;
    std::shared_ptr<Event> m_volumeEvent;
    Health m_health = Health::Ok;
    std::uint32_t m_volume = kLoudest;
    std::uint32_t m_waveVolume = 0xFFFF;
    float m_waveGain = 1;
    bool m_clicks = false;
    std::shared_ptr<Mixer::Source> m_click;
};

}
