#include "appkit/PinRecord.h"

#include "platform/Debug.h"
#include "platform/Device.h"

#include <array>

namespace {

struct Layout {
    using Code = std::array<BYTE, PinRecord::kCodeLength>;

    Code pin;
    Code puk;
    BYTE pinTries;
    BYTE pukTries;
    BYTE lock;
};
static_assert(sizeof(Layout) == PinRecord::kSize);

CString TextOf(const Layout::Code& code)
{
    return Format("{:x}{:x}{:x}{:x}", code[0], code[1], code[2], code[3]);
}

Layout::Code DigitsOf(CStringView text)
{
    Layout::Code code{};
    std::ranges::transform(text.substr(0, code.size()), code.begin(),
                           [](WCHAR digit) { return digit >= u'0' && digit <= u'9' ? digit - u'0' : 0; });
    return code;
}

bool HasLetter(CStringView code)
{
    return code.find_first_of(u"abcdef") < PinRecord::kCodeLength;
}

}

CStringView PinRecord::NotSetCode()
{
    return u"" PIN_NOT_SET_CODE;
}

PinRecord PinRecord::Decode(ByteView bytes)
{
    const auto stored = ReadAt<Layout>(bytes);
    return {TextOf(stored.pin), TextOf(stored.puk), stored.pinTries, stored.pukTries, stored.lock == 1};
}

Bytes PinRecord::Encode() const
{
    return BytesOf(
        Layout{DigitsOf(pin), DigitsOf(puk), static_cast<BYTE>(pinTries), static_cast<BYTE>(pukTries), lockOn});
}

bool PinRecord::IsDamaged() const
{
    return HasLetter(pin) || HasLetter(puk);
}

std::optional<Bytes> ReadPinRecordBytes(std::string_view occasion)
{
    const CDevice driver(hw::kMicrocontrollerDriver);
    for (const char* attempt : {"First", "Second"}) {
        if (auto bytes = driver.DeviceIoControl(hw::kReadPinRecord, Bytes{0})) {
            bytes->resize(PinRecord::kSize);
            return bytes;
        }
        DebugPrint("{0:=<45}\r\n======= {1} PIN {2} : Micom Error !!! ====\r\n{0:=<45}\r\n", "", attempt, occasion);
    }
    return std::nullopt;
}

std::optional<PinRecord> ReadPinRecord(std::string_view occasion)
{
    const auto bytes = ReadPinRecordBytes(occasion);
    return bytes ? std::optional(PinRecord::Decode(*bytes)) : std::nullopt;
}

bool WritePinRecord(const PinRecord& record)
{
    Bytes block = record.Encode();
    block.resize(hw::kPinRecordBlockSize);
    return CDevice(hw::kMicrocontrollerDriver).DeviceIoControl(hw::kWritePinRecord, block).has_value();
}
