#include "host/board/Gpio.h"

namespace host {
namespace {

constexpr std::uint32_t kCardDetect = kGpioBlock + 0x00C;
constexpr std::uint32_t kDimming = kGpioBlock + 0x358;
constexpr std::uint32_t kFactory = kGpioBlock + 0x574;
constexpr std::uint32_t kOutput = kGpioBlock + 0x57C;
constexpr std::uint32_t kSelect = kGpioBlock + 0x584;

constexpr std::uint32_t kInputBit = 0x80;
constexpr std::uint32_t kOutputBit = 0x40;
constexpr std::uint32_t kSelectTuner = 0x80000000;

}

Gpio::Gpio(Wiring& wiring) : m_wiring(wiring)
{
    wiring.lines.AddSwitch("dimming", m_dimming, [this] { PublishInputs(); });
    wiring.lines.AddSwitch("factory-line", m_factory, [this] { PublishInputs(); });
    wiring.lines.AddReading("mute", [this] { return m_muted; });
    wiring.lines.AddReading("tuner-power", [this] { return m_tunerPowered; });
    wiring.kernel.storage.changed.Listen([this](Volume, bool) { PublishInputs(); });
    wiring.kernel.reset.Listen([this] {
        m_tunerSelected = m_muted = m_tunerPowered = false;
        outputsChanged();
    });
    wiring.bus.OnWrite(kSelect, [this](std::uint32_t) { m_tunerSelected = m_wiring.bus.Read(kSelect) & kSelectTuner; });
    wiring.bus.OnWrite(kOutput, [this](std::uint32_t mask) {
        if (mask & kOutputBit)
            DriveOutput();
    });
    PublishInputs();
}

void Gpio::PublishInputs()
{
    const auto publish = [&](std::uint32_t address, bool active) {
        m_wiring.bus.Write(address, active ? 0 : kInputBit);
    };
    publish(kCardDetect, m_wiring.kernel.storage.IsMounted(Volume::Card));
    publish(kDimming, m_dimming);
    publish(kFactory, m_factory);
}

void Gpio::DriveOutput()
{
    const bool high = m_wiring.bus.Read(kOutput) & kOutputBit;
    if (std::exchange(m_tunerSelected, false))
        m_tunerPowered = high;
    else
        m_muted = !high;
    outputsChanged();
}

}
