#pragma once

#include "host/board/Wiring.h"

namespace host {

// "MCU1:". It keeps one small record through every reboot and power cut; a new chip's is erased (all 0xFF).
class Microcontroller : public Driver {
public:
    static constexpr const char* kRecordFile = "microcontroller";

    explicit Microcontroller(Wiring& wiring);

    std::optional<Bytes> Control(std::uint32_t code, ByteView input) override;

private:
    std::optional<Bytes> ReadRecord();
    std::optional<Bytes> WriteRecord(ByteView block);

    const StateFolder& m_state;
    int m_readFailures = 0;
    int m_writeFailures = 0;
};

}
