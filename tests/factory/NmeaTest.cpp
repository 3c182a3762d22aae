#include "factory/Satcheck/Charts.h"
#include "factory/Satcheck/FixStatus.h"

#include <gtest/gtest.h>
#include <random>

namespace satcheck {
namespace {

constexpr std::string_view kGga = "$GNGGA,123519.25,4807.038,N,01131.5,W,1,08,0.9,-5.4,M,46.9,M,,*00";
constexpr std::string_view kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
constexpr std::string_view kGsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";
constexpr std::string_view kGsv = "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75";

TEST(Nmea, ReadsAnyTalkersFieldsWhateverTheChecksum)
{
    CReceiver receiver;
    for (const std::string_view line : {kGga, kRmc, kGsa, std::string_view("$GPVTG,54.7,T,34.4,M,5.5,N,10.2,K*48")})
        receiver.ParseNmeaSentence(line);
    const auto& [gga, gll, gsa, gsv, rmc, vtg, firmware] = receiver.Data();
    const auto parts = [](const Angle& a) { return std::tuple(a.degrees, a.minutes, a.seconds, a.hemisphere); };
    EXPECT_EQ(parts(gga.position.latitude), std::tuple(48, 7, 2, 'N'));
    EXPECT_EQ(parts(gga.position.longitude), std::tuple(11, 31, 30, 'W'));
    EXPECT_EQ(std::tie(gga.time.second, gga.time.fraction, gga.satellitesUsed, gga.altitude),
              std::tuple(19, 25, 8, -5.4));
    EXPECT_EQ(std::tie(rmc.status, rmc.course, rmc.day, rmc.month, rmc.year), std::tuple('A', 84.4, 23, 3, 94));
    EXPECT_EQ(std::tie(gsa.usedPrns[7], gsa.vdop, vtg.kilometresPerHour), std::tuple(24, 2.1, 10.2));

    receiver.ParseNmeaSentence("$GPGGA,1,,,x,,,99999999999,nan");
    EXPECT_EQ(parts(gga.position.latitude), std::tuple(0, 0, 0, '\0'));
    EXPECT_EQ(std::tie(gga.satellitesUsed, gga.hdop, gga.altitude), std::tuple(0, 0.0, -5.4));
    EXPECT_FALSE(receiver.ParseNmeaSentence(""));
}

// As receivers of several makers and ages send them: more decimals, the fields of later versions of NMEA after
// the known ones, empty fields before a fix, and the talkers of other satellite systems.
TEST(Nmea, ReadsWhatRealReceiversSend)
{
    CReceiver receiver;
    const auto& [gga, gll, gsa, gsv, rmc, vtg, firmware] = receiver.Data();
    const auto angle = [](const Angle& a) { return std::tuple(a.degrees, a.minutes, a.seconds, a.hemisphere); };

    receiver.ParseNmeaSentence("$GNRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,091202,,,A,V*57");
    EXPECT_EQ(angle(rmc.position.latitude), std::tuple(47, 17, 6, 'N'));
    EXPECT_EQ(angle(rmc.position.longitude), std::tuple(8, 33, 54, 'E'));
    EXPECT_EQ(std::tie(rmc.time.hour, rmc.time.second, rmc.status, rmc.course), std::tuple(8, 59, 'A', 77.52));
    EXPECT_EQ(std::tie(rmc.day, rmc.month, rmc.year), std::tuple(9, 12, 2));

    receiver.ParseNmeaSentence("$GPGGA,002153.000,3342.6618,N,11751.3858,W,1,10,1.2,27.0,M,-34.2,M,,0000*5E");
    EXPECT_EQ(std::tie(gga.fixQuality, gga.satellitesUsed, gga.hdop, gga.geoidSeparation),
              std::tuple(1, 10, 1.2, -34.2));
    EXPECT_EQ(angle(gga.position.longitude), std::tuple(117, 51, 23, 'W'));
    receiver.ParseNmeaSentence("$GPGGA,,,,,,0,00,99.99,,,,,,*48");
    EXPECT_EQ(std::tie(gga.fixQuality, gga.satellitesUsed, gga.hdop, gga.altitude), std::tuple(0, 0, 99.99, 0.0));
    EXPECT_EQ(angle(gga.position.latitude), std::tuple(0, 0, 0, '\0'));

    receiver.ParseNmeaSentence("$GNGSA,A,3,80,71,73,79,69,,,,,,,,1.83,1.09,1.47,2*0B");
    EXPECT_EQ(std::tie(gsa.usedPrns[4], gsa.usedPrns[5], gsa.pdop, gsa.vdop), std::tuple(69, 0, 1.83, 1.47));

    // A signal number closes a message of version 4.1, where a fourth satellite may be missing.
    receiver.ParseNmeaSentence("$GLGSV,1,1,03,65,64,037,41,66,21,324,,88,15,056,38,1*4C");
    EXPECT_EQ(gsv.slots[1], (SatelliteSlot{66, 21, 324, 0}));
    EXPECT_EQ(gsv.slots[2], (SatelliteSlot{88, 15, 56, 38}));
    EXPECT_EQ(gsv.slots[3], SatelliteSlot{});
    EXPECT_EQ(gsv.satellitesInView, 3);

    receiver.ParseNmeaSentence("$GPVTG,,T,,M,0.004,N,0.008,K,A*3D");
    EXPECT_EQ(std::tie(vtg.trueCourse, vtg.knots, vtg.kilometresPerHour), std::tuple(0.0, 0.004, 0.008));
    receiver.ParseNmeaSentence("$GPGLL,4916.45,N,12311.12,W,225444,A,*1D");
    EXPECT_EQ(angle(gll.position.latitude), std::tuple(49, 16, 27, 'N'));
    EXPECT_EQ(std::tie(gll.time.hour, gll.status), std::tuple(22, 'A'));
}

TEST(Nmea, AShortLastMessageEndsTheSatelliteTable)
{
    CReceiver receiver;
    const auto& slots = receiver.Data().gsv.slots;
    for (const char* line :
         {"$GPGSV,4,3,16,1,1,1,1,2,2,2,2*00", "$GPGSV,4,4,16,7,7,7,7*00", "$GPGSV,9,8,16,8,8,8,8*00"})
        receiver.ParseNmeaSentence(line);
    EXPECT_EQ(std::ranges::count(slots, SatelliteSlot{}), 25);

    EXPECT_TRUE(receiver.ParseNmeaSentence("$GPGSV,3,3,09,25,45,120,40*7E")->skyView);
    EXPECT_EQ(slots[8], (SatelliteSlot{25, 45, 120, 40}));
    EXPECT_EQ(std::ranges::count(slots, SatelliteSlot{}), 27);
    EXPECT_FALSE(receiver.ParseNmeaSentence(kGsv)->skyView);
    EXPECT_FALSE(receiver.ParseNmeaSentence(kRmc)->snrChart);
    EXPECT_TRUE(receiver.ParseNmeaSentence(kRmc)->snrChart);
}

TEST(Nmea, AnEndlessLineIsDroppedAndTheNextIsWhole)
{
    CNmeaLines reader;
    std::vector<std::string> lines;
    for (const char byte : std::string(100'000, 'x') + "\r\n$A\n\r\n")
        if (const auto line = reader.Feed(byte))
            lines.push_back(*line);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_LT(lines[0].size(), 200U);
    EXPECT_EQ(lines[1], "$A\n");
}

// A fault shows as a failed assertion of the library's containers, or under the sanitizers.
TEST(Nmea, MangledSentencesCanBeParsedAndDrawn)
{
    const std::string_view kJunk[] = {",", "*", "", "-2147483648", "1999999999", "1e9", "-inf", ".", "\xFF"};
    std::minstd_rand random;
    CReceiver receiver;
    for (int round = 0; round < 1000; ++round) {
        std::string line(std::array{kGga, kRmc, kGsa, kGsv}[random() % 4]);
        for (int edit = 0; edit < 4; ++edit)
            line.replace(std::min<std::size_t>(7 + random() % 60, line.size()), random() % 8, kJunk[random() % 9]);
        ASSERT_TRUE(receiver.ParseNmeaSentence(line));
        DrawSnrChart(receiver, true);
        DrawSkyView(receiver.Data());
        HeadingText(receiver.Data().rmc.course);
    }
}

TEST(Heading, AnyCourseHasACompassPoint)
{
    const std::pair<double, const char*> kCases[] = {{350, "N(350)"}, {30.9, "NNE(030)"},  {100, "E(100)"},
                                                     {-20, "N(000)"}, {11.25, "NNE(011)"}, {450, "E(450)"}};
    for (const auto& [course, text] : kCases)
        EXPECT_EQ(ToUtf8(HeadingText(course)), text);
}

}
}
