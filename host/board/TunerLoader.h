#pragma once

#include "host/board/SerialPort.h"

namespace host {

// The television module's boot loader: after a start frame it takes an image by XMODEM, and stores it.
//
// Lines: tuner-naks (refuses that many blocks, good or not), tuner-abort (answers the next block with an abort).
// Reading: tuner-firmware (the size and byte sum of the image last stored, or "original").
class TunerLoader {
public:
    TunerLoader(Wiring& wiring, std::function<void(ByteView)> send);

    // Takes over the line when these six bytes are a start frame.
    bool Begin(ByteView frame);
    bool IsBusy() const { return m_phase != Phase::Idle; }
    void Take(std::uint8_t byte);
    void Reset();

private:
    enum class Phase { Idle, Receiving, Storing };

    std::uint8_t Judge(ByteView block);
    void Store();

    std::function<void(ByteView)> m_send;
    Alarm m_delay;
    int m_naks = 0;
    bool m_aborts = false;
    std::string m_firmware = "original";

    Phase m_phase = Phase::Idle;
    Bytes m_block;
    std::uint8_t m_nextNumber = 1;
    std::uint32_t m_size = 0;
    std::uint64_t m_received = 0;
    std::uint64_t m_sum = 0;
};

}
