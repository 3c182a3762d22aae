#include "host/board/GpsSentences.h"

#include <fmt/chrono.h>
#include <numeric>
#include <span>

namespace host {
namespace {

struct Satellite {
    int prn, elevation, azimuth, snr;
};

// In the order in which they are found. The first ones give the fix, and the last is too low to be heard.
constexpr Satellite kSky[GpsReport::kSatellites] = {
    {7, 72, 48, 44},   {19, 55, 205, 42}, {3, 41, 292, 40},  {28, 38, 118, 39}, {11, 27, 28, 36},
    {22, 24, 162, 34}, {14, 19, 246, 31}, {31, 14, 325, 24}, {9, 11, 72, 19},   {26, 4, 140, 0},
};
constexpr std::size_t kUsed = 7;
constexpr std::size_t kPerMessage = 4;

std::string Sentence(const std::string& body)
{
    return fmt::format("${}*{:02X}\r\n", body, std::accumulate(body.begin(), body.end(), 0, std::bit_xor()));
}

std::string SatellitesInUse(bool fix)
{
    constexpr std::size_t kChannels = 12;
    std::string body = fix ? "GPGSA,A,3" : "GPGSA,A,1";
    for (std::size_t channel = 0; channel < kChannels; ++channel)
        body += fix && channel < kUsed ? fmt::format(",{:02}", kSky[channel].prn) : ",";
    return Sentence(body + (fix ? ",1.9,1.1,1.5" : ",,,"));
}

// Signals waver a little from second to second.
std::string SignalOf(const Satellite& satellite, const GpsReport& report)
{
    const auto snr = satellite.snr + (report.time / 1s + satellite.prn) % 3 - 1;
    return satellite.snr ? fmt::format("{:02}", report.model == GpsModel::K ? snr / 2 : snr) : "";
}

std::string SatellitesInView(const GpsReport& report)
{
    auto rest = std::span(kSky).first(report.inView);
    const std::size_t messages = std::max<std::size_t>(1, (rest.size() + kPerMessage - 1) / kPerMessage);
    std::string text;
    for (std::size_t message = 1; message <= messages; ++message) {
        std::string body = fmt::format("GPGSV,{},{},{:02}", messages, message, report.inView);
        const auto listed = rest.first(std::min(kPerMessage, rest.size()));
        for (const Satellite& satellite : listed)
            body += fmt::format(",{:02},{:02},{:03},{}", satellite.prn, satellite.elevation, satellite.azimuth,
                                SignalOf(satellite, report));
        rest = rest.subspan(listed.size());
        text += Sentence(body);
    }
    return text;
}

}

std::string GpsSentences(const GpsReport& report)
{
    const bool fix = report.fix;
    const std::tm now = fmt::gmtime(static_cast<std::time_t>(report.time / 1s));
    const std::string time = fmt::format("{:%H%M%S}.000", now);
    const std::string place = fix ? "5919.7640,N,01804.1160,E" : ",,,";
    const char status = fix ? 'A' : 'V';

    std::string text = Sentence(fix ? fmt::format("GPGGA,{},{},1,{:02},1.1,28.4,M,23.1,M,,", time, place, kUsed)
                                    : fmt::format("GPGGA,{},{},0,00,,,M,,M,,", time, place));
    text += Sentence(fmt::format("GPGLL,{},{},{}", place, time, status));
    text += SatellitesInUse(fix) + SatellitesInView(report);
    text += Sentence(fmt::format("GPRMC,{},{},{},{},{:%d%m%y},,", time, status, place, fix ? "0.0,0.0" : ",", now));
    text += Sentence(fix ? "GPVTG,0.0,T,,M,0.0,N,0.0,K" : "GPVTG,,T,,M,,N,,K");
    if (report.model != GpsModel::N)
        text += Sentence(fmt::format("GPZDA,{},{:%d,%m,%Y},,", time, now));
    if (report.model == GpsModel::K)
        text += Sentence("PPODA,0,0");
    return text + Sentence("PPSYS,FW 2.14,");
}

}
