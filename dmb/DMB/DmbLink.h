#pragma once

#include "dmb/DMB/DmbFrames.h"
#include "platform/Device.h"
#include "platform/Thread.h"

namespace dmb {

// The serial line to the tuner module. A command takes 90 ms, and is not acknowledged.
class CDmbLink {
public:
    // It is called on the reader's thread.
    explicit CDmbLink(std::function<void(DmbStatus)> onStatus) : m_onStatus(std::move(onStatus)) {}

    bool Open(CStringView portName);
    bool OpenDefault();
    void Close();

    void SendCmd6F() const { SendFrame(CommandFrame(0x6F)); }
    void SendCmd71() const { SendFrame(CommandFrame(0x71)); }
    void SendCmd72() const { SendFrame(CommandFrame(0x72)); }
    void SendToggle74(bool on) const { SendFrame(CommandFrame(0x74, {on})); }
    void SendToggle81(bool on) const { SendFrame(CommandFrame(0x81, {on})); }
    void SendVolume(BYTE volume) const { SendFrame(CommandFrame(0xE2, {volume})); }
    void SendTouch(const Parameters& place) const { SendFrame(CommandFrame(0xE0, place)); }

private:
    void SendFrame(const DmbCommandFrame& frame) const;
    void ReadStatusFrames() const;

    std::function<void(DmbStatus)> m_onStatus;
    CSerialPort m_port;
    CWinThread m_reader;
};

}
