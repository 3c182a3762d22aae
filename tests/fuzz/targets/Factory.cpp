#include "factory/Factory/MicomTest.h"
#include "factory/Satcheck/Charts.h"
#include "factory/Satcheck/FixStatus.h"
#include "factory/Tmcprobe/Tuner.h"
#include "host/board/GpsSentences.h"
#include "tests/fuzz/Target.h"

namespace fuzz {
namespace {

using namespace std::string_view_literals;

const Target kNmea(
    "nmea",
    [] {
        return std::vector<Bytes>{Seed(host::GpsSentences({host::GpsModel::K, {}, 10, true})),
                                  Seed(host::GpsSentences({host::GpsModel::N, {}, 0, false}))};
    },
    [](ByteView input) {
        satcheck::CNmeaLines lines;
        satcheck::CReceiver receiver;
        for (const char byte : AsText(input))
            if (const auto line = lines.Feed(byte))
                Require(line->size() < 200 && receiver.ParseNmeaSentence(*line).has_value() != line->empty());
        satcheck::DrawSnrChart(receiver, true);
        satcheck::DrawSkyView(receiver.Data());
        satcheck::HeadingText(receiver.Data().rmc.course);
    });

const Target kTrafficTest(
    "traffic-test",
    [] {
        return std::vector<Bytes>{Seed("?\0\0s\x7D\1U\0\0??\0\0\0sErr\0?"sv),
                                  Seed("?PI\4\0..CO??PI\4\1..AS??PI\4\2..T ??PI\4\3..  ?"sv)};
    },
    [](ByteView input) {
        tmcprobe::CTuner tuner;
        tuner.StepUp();
        Require(tuner.Receive(input).value_or('s') == 's');
        Require(!tuner.StationName().empty() && tuner.StationName().size() <= 8);
    });

const Target kNavigationInfo(
    "micom-verdict", [] { return std::vector<Bytes>{Seed(" EU_12_3 more\r\n")}; },
    [](ByteView input) { factory::MicomVerdict(factory::MicomResult::Blank, input); });

}
}
