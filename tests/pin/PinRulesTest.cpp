#include "pin/Pin/PinController.h"
#include "pin/Startguard/StartguardController.h"

#include <gtest/gtest.h>
#include <random>

namespace pin {
namespace {

// A microcontroller in memory.
struct Chip {
    Bytes bytes;
    bool writable = true;

    RecordKeeper Keeper()
    {
        const auto write = [this](const PinRecord& record) {
            if (writable)
                bytes = record.Encode();
            return writable;
        };
        return {[this] { return PinRecord::Decode(bytes); }, write};
    }
};

Bytes Record(CStringView pin, CStringView puk, int pinTries, int pukTries, BYTE lock)
{
    Bytes bytes = PinRecord{CString(pin), CString(puk), pinTries, pukTries}.Encode();
    bytes.back() = lock;
    return bytes;
}

// The PIN 1111 and the PUK 2222.
void SetUpCodes(CPinController& settings)
{
    settings.Choose(CPinController::kLockRow);
    for (const int digit : {1, 1, 2, 2}) {
        settings.Acknowledge();
        for (const int button : {digit, digit, digit, digit, int{kOk}})
            settings.Press(button);
    }
}

TEST(PinRules, TheLockHoldsTheDeviceWhileItsFlagIsOnOrEveryTryIsUsedUpOnACode)
{
    const CString unset(PinRecord::NotSetCode());
    const CString pin(u"1234");
    const CString puk(u"5678");
    const std::pair<PinRecord, bool> kCases[] = {
        {{pin, puk, 3, 3, true}, true},        {{unset, unset, 3, 3, true}, true},
        {{unset, unset, 0, 0, true}, true},    {{pin, puk, 3, 3, false}, false},
        {{pin, puk, 0, 3, false}, false},      {{pin, puk, 3, 0, false}, false},
        {{pin, puk, 0, 0, false}, true},       {{pin, puk, -1, -2, false}, true},
        {{unset, puk, 0, 0, false}, true},     {{pin, unset, 0, 0, false}, true},
        {{unset, unset, 0, 0, false}, false},  {{unset, unset, 3, 3, false}, false},
        {{unset, unset, -1, 0, false}, false},
    };
    for (const auto& [record, held] : kCases) {
        EXPECT_EQ(record.HoldsDevice(), held) << testing::PrintToString(record.Encode());
    }
}

TEST(PinRules, TheRecordDecidesWhereTheStartUpLockBegins)
{
    using enum State;
    const CStringView unset = PinRecord::NotSetCode();
    const std::pair<Bytes, State> kCases[] = {
        {Record(u"1234", u"5678", 2, 3, 0), Finished},    {Record(u"1234", u"5678", 0, 3, 0), Finished},
        {Record(u"1234", u"5678", 3, 3, 2), Finished},    {Record(u"1234", u"5678", 0, 0, 0), Blocked},
        {Record(unset, u"5678", 0, 0, 0), Blocked},       {Record(unset, unset, 0, 0, 0), Finished},
        {Record(unset, unset, 0, 0, 1), Blocked},         {Record(unset, unset, 3, 3, 1), EnterPin},
        {Record(u"1234", u"5678", 1, 0, 1), EnterPin},    {Record(u"1234", u"5678", 0, 1, 1), EnterPuk},
        {{1, 2, 12, 4, 5, 6, 7, 8, 0, 0, 1}, Finished},   {{1, 2, 3, 4, 5, 6, 7, 15, 3, 3, 1}, Finished},
        {{1, 2, 3, 0x1A, 5, 6, 7, 8, 3, 3, 1}, EnterPin},
    };
    for (const auto& [bytes, state] : kCases) {
        Chip chip{bytes};
        EXPECT_EQ(startguard::CStartguardController(chip.Keeper()).GetState(), state) << testing::PrintToString(bytes);
    }
}

TEST(PinRules, ABlockedRecordTakesNoCodeInTheSettingsEither)
{
    Chip chip{Record(u"1234", u"5678", 0, 0, 0)};
    CPinController settings(chip.Keeper());
    settings.Choose(CPinController::kChangePinRow);
    settings.Acknowledge();
    for (const int button : {5, 6, 7, 8, int{kOk}})
        settings.Press(button);
    EXPECT_EQ(settings.GetState(), State::Blocked);
    EXPECT_TRUE(PinRecord::Decode(chip.bytes).IsBlocked());
}

TEST(PinRules, ASetUpThatFindsAPukCallsItChanged)
{
    Chip chip{Record(PinRecord::NotSetCode(), u"5678", 1, 2, 1)};
    CPinController settings(chip.Keeper());
    SetUpCodes(settings);
    EXPECT_EQ(settings.GetNotice(), Notice::PukChanged);
    EXPECT_EQ(chip.bytes, Record(u"1111", u"2222", 3, 3, 1));
}

TEST(PinRules, ASetUpLeftOpenCannotReplaceCodesThatWereSetMeanwhile)
{
    Chip chip{PinRecord::Blank().Encode()};
    CPinController settings(chip.Keeper());
    const Bytes owners = chip.bytes = Record(u"1234", u"5678", 3, 3, 1);
    SetUpCodes(settings);
    EXPECT_EQ(settings.GetNotice(), Notice::NotSaved);
    EXPECT_EQ(chip.bytes, owners);
}

// The thief has every button but the 9, runs both programs side by side, restarts them, and makes writes fail.
TEST(PinRules, AThiefLearnsOfNoMoreThanSixWrongCodes)
{
    for (unsigned seed = 0; seed < 50; ++seed) {
        std::minstd_rand random(seed);
        Chip chip{Record(u"1239", u"9111", 3, 3, 1)};
        int verdicts = 0;
        for (int run = 0; run < 100; ++run) {
            startguard::CStartguardController lock(chip.Keeper());
            CPinController settings(chip.Keeper());
            for (int step = 0; step < 80; ++step) {
                CPinRules& rules = random() % 2 ? static_cast<CPinRules&>(lock) : settings;
                const Bytes before = chip.bytes;
                chip.writable = random() % 3;
                settings.Choose(static_cast<CPinController::Row>(random() % 2));
                if (random() % 2)
                    rules.Acknowledge();
                const int button = static_cast<int>(random() % 14);
                const Signal signal = rules.Press(button == 9 ? kOk : button);
                ASSERT_NE(signal, Signal::Accepted);
                const bool spent = chip.bytes != before;
                if (signal == Signal::Error &&
                    (rules.GetNotice() == Notice::WrongPin || rules.GetNotice() == Notice::WrongPuk)) {
                    ASSERT_TRUE(spent);
                }
                verdicts += spent;
            }
            ASSERT_FALSE(lock.IsFinished());
        }
        EXPECT_EQ(verdicts, 6);
        EXPECT_EQ(chip.bytes, Record(u"1239", u"9111", 0, 0, 1));
    }
}

}
}
