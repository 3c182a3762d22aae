#include "host/board/Gpio.h"

namespace host {
namespace {

using hw::Gpio::kInputBit, hw::Gpio::kOutputBit, hw::Gpio::kSelectTuner;

constexpr std::uint32_t kCardDetect = kGpioBlock + hw::Gpio::kCardDetect;
constexpr std::uint32_t kDimming = kGpioBlock + hw::Gpio::kDimming;
constexpr std::uint32_t kFactory = kGpioBlock + hw::Gpio::kFactory;
constexpr std::uint32_t kOutput = kGpioBlock + hw::Gpio::kOutput;
constexpr std::uint32_t kSelect = kGpioBlock + hw::Gpio::kSelect;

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
