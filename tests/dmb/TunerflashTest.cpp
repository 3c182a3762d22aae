#include "tests/dmb/XmodemPeer.h"
#include "tests/support/Device.h"

#include <fmt/core.h>
#include <numeric>
#include <random>

namespace tests {
namespace {

constexpr auto kSuccess = "업데이트가 완료되었습니다.";
constexpr auto kFailure = "SD카드에 업데이트 파일이 없습니다.";
constexpr Rect kStart = Box(140, 215, 84, 20), kExit = Box(236, 215, 84, 20);
constexpr Rect kSendingBar = Box(14, 130, 451, 20), kStoringBar = Box(14, 179, 451, 20);

class Tunerflash : public testing::Test {
protected:
    // More than 256 blocks, more than one chunk of the file, and a last block that is not full.
    Tunerflash() : image(70'001)
    {
        std::ranges::generate(image, [random = std::mt19937(7)]() mutable { return random(); });
        WriteFile(device.Card() / "player.rom", image);
    }

    void Launch(const Device::Words& options = {})
    {
        device.BootBare(options);
        device.InsertCard();
        device.Start("Tunerflash");
        device.Advance(5000);
    }

    void Begin() const
    {
        device.Tap(kStart);
        device.Key("RETURN");
    }

    void ExpectResult(const char* text, int afterMilliseconds) const
    {
        device.Advance(afterMilliseconds);
        EXPECT_TRUE(device.Shows(text));
        device.Key("RETURN");
        EXPECT_EQ(device.Get("COM4-baud"), "0");
    }

    double Filled(const Rect& bar) const
    {
        return device.Look().Count(kLightFill, Box(bar.left, bar.CenterPoint().y, bar.Width(), 1)) /
               static_cast<double>(bar.Width());
    }

    Device device;
    Bytes image;
};

TEST_F(Tunerflash, WritesTheImageShowingHowFarItIsAndCannotBeDisturbed)
{
    Launch();
    EXPECT_EQ(device.Get("tuner-power"), "1");
    device.Tap(kStart);
    EXPECT_TRUE(device.Shows("업데이트를 시작하시겠습니까?"));
    device.Key("ESCAPE");
    EXPECT_EQ(device.Get("COM4-sent"), "");

    Begin();
    device.Advance(3400);
    EXPECT_TRUE(device.Shows("DMB DATA 전송중..."));
    EXPECT_EQ(device.Get("COM4-dtr") + device.Get("COM4-rts"), "11");
    EXPECT_EQ(device.Get("COM4-timeouts"), "10 1 100 2 200");
    EXPECT_EQ(device.Get("COM4-queues"), "2048 2048");
    EXPECT_NEAR(Filled(kSendingBar), 0.5, 0.03);
    device.Ctl({"sd", "eject"});
    device.Tap(kExit);
    device.Key("ESCAPE");

    device.Advance(3300 + 20'000);
    EXPECT_TRUE(device.Shows("DMB DATA 전송완료..."));
    EXPECT_NEAR(Filled(kStoringBar), 0.4, 0.03);
    ExpectResult(kSuccess, 26'000);
    EXPECT_EQ(device.Get("tuner-firmware"),
              fmt::format("70001 bytes, sum {}", std::accumulate(image.begin(), image.end(), 0)));
    EXPECT_GT(Filled(kStoringBar), 0.97);

    device.Tap(kExit);
    EXPECT_FALSE(device.Runs("Tunerflash"));
    EXPECT_EQ(device.Get("tuner-power"), "0");
}

TEST_F(Tunerflash, BearsTenNaksInARowButNeitherElevenNorAnAbort)
{
    Launch();
    device.Set("tuner-naks", 11);
    Begin();
    ExpectResult(kFailure, 1000);

    device.Set("tuner-abort", 1);
    Begin();
    ExpectResult(kFailure, 1000);
    device.Set("tuner-abort", 0);
    EXPECT_EQ(device.Get("tuner-firmware"), "original");

    device.Set("tuner-naks", 10);
    Begin();
    device.Advance(1000);
    device.Set("tuner-naks", 10);
    ExpectResult(kSuccess, 60'000);
}

TEST_F(Tunerflash, GivesUpOnAModuleThatFallsSilentOrGoesAway)
{
    Launch();
    const struct {
        const char* fault;
        int from, givesUpWithin;
    } kCases[] = {{"silent", 1000, 15'000}, {"absent", 1000, 15'000}, {"silent", 8000, 600'000}};
    for (const auto& [fault, from, givesUpWithin] : kCases) {
        device.Set("COM4", "ok");
        Begin();
        device.Advance(from);
        device.Set("COM4", fault);
        ExpectResult(kFailure, givesUpWithin);
    }

    device.Set("COM4-noise", 1);
    Begin();
    ExpectResult(kFailure, 10'200);
}

TEST_F(Tunerflash, SendsNothingWithoutAPortOrAWholeImage)
{
    Launch();
    device.Set("COM4", "absent");
    Begin();
    ExpectResult(kFailure, 0);
    device.Set("COM4", "ok");

    const fs::path file = device.Card() / "player.rom";
    fs::resize_file(file, 0);
    Begin();
    ExpectResult(kFailure, 0);

    fs::resize_file(file, 1 << 30);
    Begin();
    EXPECT_TRUE(device.Shows("memory is not enough"));
    device.Key("RETURN");
    ExpectResult(kFailure, 0);

    fs::remove(file);
    fs::create_directory(file);
    Begin();
    EXPECT_TRUE(device.Shows("File Open Error"));
    device.Key("RETURN");
    ExpectResult(kFailure, 0);

    device.Tap(kStart);
    device.Ctl({"sd", "eject"});
    device.Key("RETURN");
    ExpectResult(kFailure, 0);
    EXPECT_EQ(device.Get("COM4-sent"), "");
}

TEST_F(Tunerflash, KeepsNothingOfAnImageWhoseCardIsPulledWhileItIsRead)
{
    Launch();
    device.Start("SlowImageReader");
    device.Ctl({"sd", "eject"});
    device.Advance(1000);
    EXPECT_THAT(device.Log(), HasSubstr("read 0 bytes: File Read Error"));
}

TEST_F(Tunerflash, ItsImageArrivesIntactAtAnIndependentXmodemReceiver)
{
    XmodemPeer peer;
    Launch({"--serial", "COM4=" + peer.Terminal()});
    Begin();
    EXPECT_EQ(peer.Read(6), (Bytes{0xF7, 0x00, 0x01, 0x11, 0x71, 0x7A}));
    peer.Write(Bytes{0xFF, 0x00, 0x02, 0x00, 0x01});
    EXPECT_EQ(device.Get("COM4-dtr"), "1") << "raised on a terminal without modem lines";

    const Bytes received = peer.ReceiveImage([&] { device.Advance(10); });
    image.resize((image.size() + 127) / 128 * 128);
    EXPECT_EQ(received, image);
    EXPECT_FALSE(device.Shows(kSuccess));

    peer.Write(Bytes{0xFF});
    for (int turn = 0; turn < 100 && !device.Shows(kSuccess); ++turn)
        device.Advance(200);
    ExpectResult(kSuccess, 0);
}

}
}
