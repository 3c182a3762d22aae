#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The hardware as the programs address it and the board answers it: where the register blocks lie, what their
// words mean, and the names, control codes and events of the drivers. Both sides take every value from here, so
// that a change cannot leave one of them behind.
namespace hw {

// A register block at its statically mapped kernel address. The label names it in the debug output.
struct Block {
    const char* label;
    std::uint32_t address;
    std::uint32_t size;
};

// In the order in which the device API maps them.
inline constexpr Block kDriverGlobalsBlock{"RTC:DRIVER_GLOBALS ", 0xAC002000, 8192};
inline constexpr Block kGpioBlock{"GPIO registers", 0xAB090000, 1536};
inline constexpr Block kCameraBlock{"in CamMapRegisters of v_pCameraReg", 0xAB080000, 152};
inline constexpr Block kResizerBlock{"in CamMapRegisters of v_pRscRegs", 0xAA030000, 16};
inline constexpr Block kPowerBlock{"Power Register Space", 0xAA060000, 84};
inline constexpr Block kResetBlock{"Reset controller registers", 0xAA070000, 8};
inline constexpr Block kSerialBlock{"Serial registers", 0xAB030000, 316};
inline constexpr Block kTimerBlock{"Timer registers", 0xAA050000, 60};
inline constexpr Block kLcdBlock{"LCD Register Space", 0xA7000000, 4096};

// Never mapped: reached at its static address only.
inline constexpr std::uint32_t kAc97Controller = 0xAB060000;

// The page that the drivers share with the programs: offsets of its words.
namespace DriverGlobals {
inline constexpr std::uint32_t kPulseMeasuring = 0x24C; // a byte
inline constexpr std::uint32_t kExternalPower = 0x258;
inline constexpr std::uint32_t kVolumeTaken = 0x25C;  // 1 once the audio driver has taken the last volume
inline constexpr std::uint32_t kPulsePeriods = 0x260; // the last ten, in timer ticks
inline constexpr std::uint32_t kPulsePeriodCount = 10;
inline constexpr std::uint32_t kLastPulse = 0x288; // the timer's low word then
inline constexpr std::uint32_t kTouchVersion = 0x28C;
inline constexpr std::uint32_t kTouchReady = 0x29C;
inline constexpr std::uint32_t kTouchLast = 0x2A0;
inline constexpr std::uint32_t kChargerPower = 0x2A4;
inline constexpr std::uint32_t kVideoPending = 0x2B4;
inline constexpr std::uint32_t kVideoFormat = 0x2B8;
inline constexpr std::uint32_t kSystemClock = 0xA10; // in hertz; the timer counts at half that

inline constexpr std::uint32_t kTouchAnswered = 0xFF; // in kTouchReady
inline constexpr std::uint32_t kTouchLocked = 0x11;   // in kTouchVersion
inline constexpr std::uint32_t kVideoApply = 0x1000;  // in kVideoFormat; without it, a request to read
}

namespace Gpio {
// Inputs, active low in kInputBit.
inline constexpr std::uint32_t kCardDetect = 0x00C;
inline constexpr std::uint32_t kDimming = 0x358;
inline constexpr std::uint32_t kFactory = 0x574;
inline constexpr std::uint32_t kInputBit = 0x80;

// Outputs. The select word says which line the next write to kOutput drives.
inline constexpr std::uint32_t kDownloadOff = 0x36C;
inline constexpr std::uint32_t kDownloadOn = 0x56C;
inline constexpr std::uint32_t kOutput = 0x57C;
inline constexpr std::uint32_t kSelect = 0x584;
inline constexpr std::uint32_t kOutputBit = 0x40;
inline constexpr std::uint32_t kOutputEnable = 0x20;
inline constexpr std::uint32_t kSelectTuner = 0x80000000;
inline constexpr std::uint32_t kSelectTouchSensor = 0x08000000;
}

namespace Timer {
inline constexpr std::uint32_t kLatch = 0x30; // write 1 to latch the running count
inline constexpr std::uint32_t kCountLow = 0x34;
inline constexpr std::uint32_t kCountHigh = 0x38;
}

// The video input's window, in the LCD block.
namespace Lcd {
inline constexpr std::uint32_t kWindowLeft = 0x00;
inline constexpr std::uint32_t kWindowTop = 0x04;
inline constexpr std::uint32_t kWindowRight = 0x08;
inline constexpr std::uint32_t kWindowBottom = 0x0C;
}

namespace Ac97 {
inline constexpr std::uint32_t kControl = 0x1C;
inline constexpr std::uint32_t kCommand = 0x20;
inline constexpr std::uint32_t kReadData = 0x28;
inline constexpr std::uint32_t kReadStatus = 0x2C;

inline constexpr std::uint32_t kStartRead = 0xC000;  // in kControl
inline constexpr std::uint32_t kStartWrite = 0xE000; // in kControl
inline constexpr std::uint32_t kWriteInProgress = 0x4000;
inline constexpr std::uint32_t kReadCommand = 0x8000; // in kCommand

// The codec's own registers.
inline constexpr std::uint8_t kTone = 0x08;
inline constexpr std::uint8_t kLineIn = 0x10; // where the tuner's sound comes in
inline constexpr std::uint16_t kLineInMuted = 0x8000;
inline constexpr std::uint16_t kLineInNormal = 0x6505;
}

// The stream drivers, and what they are asked.
inline constexpr std::u16string_view kBacklightDriver = u"bkl1:";
inline constexpr std::uint32_t kSetBacklightLevel = 0x220004; // a level as one DWORD

inline constexpr std::u16string_view kMicrocontrollerDriver = u"MCU1:";
inline constexpr std::uint32_t kGetMicrocontrollerVersion = 0x84D02EE0;
inline constexpr std::uint32_t kReadPinRecord = 0x84D02EEC;
inline constexpr std::uint32_t kWritePinRecord = 0x84D02EF0;
inline constexpr std::uint32_t kMicrocontrollerCommand = 0x84D02EF4;
inline constexpr std::size_t kPinRecordSize = 11;      // as read
inline constexpr std::size_t kPinRecordBlockSize = 13; // as written: the record and two reserved bytes

// The USB function is named by its class, in a wide string.
inline constexpr std::u16string_view kUsbDriver = u"OTG1:";
inline constexpr std::uint32_t kSetCurrentUsbFunction = 0x220010;
inline constexpr std::uint32_t kSetDefaultUsbFunction = 0x220018;
inline constexpr std::u16string_view kSerialUsbClass = u"Serial_Class";
inline constexpr std::u16string_view kMtpUsbClass = u"Mtp_Class";
inline constexpr std::u16string_view kMassStorageUsbClass = u"Mass_Storage_Class";

// The GPS driver's control port.
inline constexpr std::uint32_t kGpsHotStart = 0x1B20A8;
inline constexpr std::uint32_t kGpsWarmStart = 0x1B20AC;
inline constexpr std::uint32_t kGpsColdStart = 0x1B20B0;
inline constexpr std::uint32_t kGpsStop = 0x1B20B8;

// Asked of the tuner's serial port: let go of the module, so that its firmware can be loaded.
inline constexpr std::uint32_t kReleaseTunerPort = 0xFF0000CC;

// The audio driver waits on this event; its data is the volume.
inline constexpr std::u16string_view kVolumeEvent = u"_RIVOZ_AUDIO_VOL_EVENT";

// The audio driver clicks at every tap while this value, under HKEY_CURRENT_USER, holds kClickOnTap.
inline constexpr std::u16string_view kVolumeKey = u"ControlPanel\\Volume";
inline constexpr std::u16string_view kClickValue = u"Screen";
inline constexpr std::uint32_t kClickOnTap = 0x10002;

// The GPS service restarts the receiver when the first event is set, and sets the second once it runs again.
inline constexpr std::u16string_view kGpsServiceRequest = u"MC_Init";
inline constexpr std::u16string_view kGpsServiceDone = u"MC_Init_Success";

}
