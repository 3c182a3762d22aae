#include "factory/Factory/MicomTest.h"

#include "appkit/PinRecord.h"
#include "platform/Debug.h"

namespace factory {
namespace {

std::string_view FirstWord(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    constexpr std::size_t kLongestWord = 127;
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, std::min(text.find_first_of(kBlanks), kLongestWord));
}

}

MicomResult IsPinRecordBlank()
{
    const auto stored = ReadPinRecordBytes();
    if (!stored)
        return MicomResult::Unreadable;
    // The tries and the lock only: the PIN and the PUK before them are secret.
    for (std::size_t index = 2 * PinRecord::kCodeLength; index < stored->size(); ++index)
        DebugPrint("byGetPinNumber[{}] : {:x}\r\n", index, (*stored)[index]);
    return *stored == PinRecord::Blank().Encode() ? MicomResult::Blank : MicomResult::NotBlank;
}

CStringView MicomVerdict(MicomResult result, ByteView info)
{
    constexpr CStringView kSuccess[] = {u"Micom read success!", u"Micom Read success!", u"Micom Read Success!"};
    if (result != MicomResult::Blank)
        return result == MicomResult::Unreadable ? u"Micom read Fail!" : u"Micom Init Error!";
    const auto laterParts = std::ranges::count(FirstWord(AsText(info)), '_');
    return laterParts < std::ssize(kSuccess) ? kSuccess[laterParts] : CStringView();
}

}
