#pragma once

#include "host/board/Codec.h"
#include "host/board/Gpio.h"
#include "host/board/Mixer.h"
#include "host/board/TestPicture.h"
#include "host/board/TunerLoader.h"

namespace host {

// The television module. It receives no broadcast: its four channels are test cards with a soft pip each second,
// which reaches the codec's line input. It draws its own menu, and is worked with frames of six bytes.
//
// Readings: tuner-channel, tuner-volume and tuner-rejected (bytes that belonged to no frame).
class Tuner : public SerialModule {
public:
    Tuner(Wiring& wiring, SerialPort& port, Gpio& gpio, Mixer& mixer, Codec& codec);

    void Receive(ByteView bytes) override;
    void PortChanged() override;
    std::optional<Bytes> Control(std::uint32_t code, ByteView) override;

    bool IsPowered() const { return m_powered; }
    void Draw(TestPicture& picture) const;

private:
    struct Pips;
    enum class Status : std::uint8_t { MenuShown = 7, MenuClosed = 8, Left = 10, Unmuted = 14, Muted, ScanEnded };

    // Lost with the power.
    struct State {
        int channel = 0;
        int volume = 5;
        bool menu = false;
        bool muted = false;
        bool subtitles = false;
        Bytes frame;
    };

    void SetPowered(bool powered);
    void Take(std::uint8_t byte);
    void Obey(ByteView frame);
    void Touch(Point point);
    void Zap(int by);
    void EndScan();
    void Report(Status status);
    void UpdateSound();

    Mixer& m_mixer;
    const Codec& m_codec;
    std::shared_ptr<Pips> m_pips;
    TunerLoader m_loader;
    Alarm m_scan;
    bool m_powered = false;
    State m_state;
    int m_rejected = 0;
};

}
