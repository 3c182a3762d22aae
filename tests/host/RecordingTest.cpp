#include "protocol/Hardware.h"
#include "tests/support/Device.h"

namespace tests {
namespace {

constexpr std::size_t FramesOf(int milliseconds)
{
    return static_cast<std::size_t>(milliseconds) * kSampleRate / 1000;
}

// A recording made as a developer would check a sound: `record FILE`, time, taps that click, `record stop`.
class Recording : public testing::Test {
protected:
    void SetUp() override
    {
        device.Registry().SetNumber(u"HKCU\\" + std::u16string(hw::kVolumeKey), hw::kClickValue, hw::kClickOnTap);
        device.BootBare();
        device.Ctl({"record", m_file});
    }

    void Click() const { device.Tap(240, 136); }

    Sound Stop() const
    {
        device.Ctl({"record", "stop"});
        return DecodeWave(ReadBytes(m_file)).value();
    }

    // The frames at which a sound sets in after at least 50 ms of silence.
    static std::vector<std::size_t> Onsets(const Sound& sound)
    {
        std::vector<std::size_t> onsets;
        for (std::size_t i = 0, quiet = FramesOf(50); i < sound.size(); ++i) {
            const bool silent = sound[i].left == 0;
            if (!silent && quiet >= FramesOf(50))
                onsets.push_back(i);
            quiet = silent ? quiet + 1 : 0;
        }
        return onsets;
    }

    // Within 10 ms of that moment.
    static testing::Matcher<std::size_t> At(int milliseconds)
    {
        return testing::AllOf(testing::Ge(FramesOf(milliseconds)), testing::Le(FramesOf(milliseconds + 10)));
    }

    Device device;

private:
    fs::path m_file = device.State().parent_path() / "heard.wav";
};

TEST_F(Recording, HoldsItsSilence)
{
    device.Advance(2000);
    const Sound heard = Stop();
    EXPECT_EQ(heard.size(), FramesOf(2000));
    EXPECT_EQ(Loudness(heard), 0);
}

TEST_F(Recording, PutsEachSoundWhereItSounded)
{
    device.Advance(300);
    Click();
    device.Advance(1000);
    Click();
    device.Advance(700);
    const Sound heard = Stop();
    EXPECT_EQ(heard.size(), FramesOf(2000));
    EXPECT_THAT(Onsets(heard), testing::ElementsAre(At(300), At(1300)));
}

// The device's time stands while it is suspended, and a recording holds the device's time: the sounds before and
// after lie as far apart as the time that the device ran between them.
TEST_F(Recording, HoldsNoneOfASuspension)
{
    device.Advance(200);
    Click();
    device.Advance(300);
    device.Ctl({"suspend"});
    device.Advance(5000);
    Click();
    device.Ctl({"resume"});
    device.Advance(200);
    Click();
    device.Advance(300);
    const Sound heard = Stop();
    EXPECT_EQ(heard.size(), FramesOf(1000));
    EXPECT_THAT(Onsets(heard), testing::ElementsAre(At(200), At(700)));
}

}
}
