#pragma once

#include <array>
#include <optional>
#include <string>

// NMEA 0183 sentences. A record keeps the last value of each field: one that a short sentence lacks stays as
// it was, and one that is no number reads as 0. Checksums are not verified.
namespace satcheck {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, fraction = 0;
};

struct Angle {
    int degrees = 0, minutes = 0, seconds = 0;
    char hemisphere = 0;
};

struct Position {
    Angle latitude, longitude;
};

struct GgaData {
    TimeOfDay time;
    Position position;
    int fixQuality = 0;
    int satellitesUsed = 0;
    double hdop = 0;
    double altitude = 0;
    char altitudeUnit = 0;
    double geoidSeparation = 0;
    char geoidUnit = 0;
    int differentialAge = 0;
};

struct GllData {
    Position position;
    TimeOfDay time;
    char status = 0;
};

struct GsaData {
    char selectionMode = 0;
    char fixType = 0;
    std::array<int, 12> usedPrns{};
    double pdop = 0, hdop = 0, vdop = 0;
};

struct SatelliteSlot {
    int prn = 0, elevation = 0, azimuth = 0, snr = 0;

    bool operator==(const SatelliteSlot&) const = default;
};

struct GsvData {
    char messageCount = 0; // both as the digits that they came as
    char messageNumber = 0;
    int satellitesInView = 0;
    std::array<SatelliteSlot, 28> slots{}; // four for each message
};

struct RmcData {
    TimeOfDay time;
    char status = 0; // 'A': valid
    Position position;
    double knots = 0;
    double course = 0;
    int day = 0, month = 0, year = 0;
    char variation = 0;
};

struct VtgData {
    double trueCourse = 0;
    char trueLetter = 0;
    double magneticCourse = 0;
    char magneticLetter = 0;
    double knots = 0;
    double kilometresPerHour = 0;
};

// The fields of one sentence. The last one carries the checksum, and any asked for after it is the checksum.
class CNmeaFields {
public:
    explicit CNmeaFields(std::string_view line) : m_rest(line) {}

    std::optional<std::string_view> NextNmeaField();

private:
    std::string_view m_rest;
};

// Each takes the fields after the sentence's address.
void ParseGGA(CNmeaFields fields, GgaData& data);
void ParseGLL(CNmeaFields fields, GllData& data);
void ParseGSA(CNmeaFields fields, GsaData& data);
void ParseGSV(CNmeaFields fields, GsvData& data);
void ParseRMC(CNmeaFields fields, RmcData& data);
void ParseVTG(CNmeaFields fields, VtgData& data);

// Cuts the bytes of the port into lines. One that grows longer than any sentence is dropped.
class CNmeaLines {
public:
    // The line, without its CR LF, that this byte completes.
    std::optional<std::string> Feed(char byte);

private:
    std::string m_line;
};

}
