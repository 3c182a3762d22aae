#include "appkit/PinRecord.h"
#include "dmb/DMB/DmbConfig.h"
#include "flick/VideoConfig.h"
#include "mp3/Config.h"
#include "setting/ProductInfo.h"
#include "tests/fuzz/Target.h"
#include "viewer/Config.h"

namespace fuzz {
namespace {

bool IsWithin(int value, int most)
{
    return value >= 0 && value <= most;
}

// Any file may hold another's bytes, so each reader gets them all.
const Target kSettings(
    "settings-files",
    [] {
        return std::vector<Bytes>{BytesOf(mp3::Mp3Config()),   flick::VideoConfig().Encode(),
                                  BytesOf(dmb::DmbConfig()),   viewer::EncodeViewerConfig({u"Holiday"}),
                                  PinRecord::Blank().Encode(), Seed("Korvel 1.0\r\n2026-12-26\r\n")};
    },
    [](ByteView input) {
        const auto music = mp3::Mp3Config::Parse(input);
        Require(IsWithin(music.volume, 20) && IsWithin(music.preset, 4));

        flick::VideoConfig video;
        video.Decode(input);
        Require(IsWithin(video.GetVideoVolume(), 10) && IsWithin(video.GetAvInVolume(), 10));

        dmb::DmbConfig television;
        television.Parse(input);
        Require(IsWithin(television.volumeValue, 10));

        const auto pictures = viewer::DecodeViewerConfig(input);
        Require(viewer::DecodeViewerConfig(viewer::EncodeViewerConfig(pictures)) == pictures);

        Require(PinRecord::Decode(input).Encode().size() == PinRecord::kSize);
        setting::ParseInfoFile(AsText(input));
    });

}
}
