#include "factory/Satcheck/Nmea.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <utility>

namespace satcheck {
namespace {

using Text = std::string_view;

// Any number that does not fit an int is none, so that whatever is made of it later fits one too.
template <class Number>
Number LeadingNumber(Text text)
{
    constexpr double kLargest = 2e9;
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::abs(static_cast<double>(number)) < kLargest ? number : 0;
}

int NumberAt(Text text, std::size_t offset, std::size_t length = Text::npos)
{
    return offset < text.size() ? LeadingNumber<int>(text.substr(offset, length)) : 0;
}

// Degrees, and minutes with decimals: "4807.038".
void ConvertAngle(Text text, std::size_t degreeDigits, Angle& angle)
{
    const std::size_t point = text.find('.');
    const std::string decimals = point == Text::npos ? "" : std::string(text.substr(point + 1, 3));
    angle.degrees = NumberAt(text, 0, degreeDigits);
    angle.minutes = NumberAt(text, degreeDigits, 2);
    angle.seconds = NumberAt(decimals + "00", 0, 3) * 60 / 1000;
}

// Stores one field after the other, as the type of each target asks, for as long as there are any.
class Reader {
public:
    explicit Reader(CNmeaFields fields) : m_fields(fields) {}

    template <class... Targets>
    void Read(Targets&... targets)
    {
        (Store(targets), ...);
    }

    void With(auto use)
    {
        if (const auto field = m_fields.NextNmeaField())
            use(*field);
    }

private:
    void Store(char& letter)
    {
        With([&](Text text) { letter = text.empty() ? '\0' : text.front(); });
    }

    template <class Number>
    void Store(Number& number)
    {
        With([&](Text text) { number = LeadingNumber<Number>(text); });
    }

    void Store(TimeOfDay& time)
    {
        With([&](Text text) {
            time = {NumberAt(text, 0, 2), NumberAt(text, 2, 2), NumberAt(text, 4, 2), NumberAt(text, 7)};
        });
    }

    void Store(Position& position)
    {
        With([&](Text text) { ConvertAngle(text, 2, position.latitude); });
        Store(position.latitude.hemisphere);
        With([&](Text text) { ConvertAngle(text, 3, position.longitude); });
        Store(position.longitude.hemisphere);
    }

    CNmeaFields m_fields;
};

}

std::optional<std::string_view> CNmeaFields::NextNmeaField()
{
    if (m_rest.empty())
        return std::nullopt;
    if (const std::size_t comma = m_rest.find(','); comma != Text::npos)
        return std::exchange(m_rest, m_rest.substr(comma + 1)).substr(0, comma);
    return std::exchange(m_rest, m_rest.substr(std::min(m_rest.find('*'), m_rest.size())));
}

void ParseGGA(CNmeaFields fields, GgaData& data)
{
    Reader(fields).Read(data.time, data.position, data.fixQuality, data.satellitesUsed, data.hdop, data.altitude,
                        data.altitudeUnit, data.geoidSeparation, data.geoidUnit, data.differentialAge);
}

void ParseGLL(CNmeaFields fields, GllData& data)
{
    Reader(fields).Read(data.position, data.time, data.status);
}

void ParseGSA(CNmeaFields fields, GsaData& data)
{
    Reader reader(fields);
    reader.Read(data.selectionMode, data.fixType);
    for (int& prn : data.usedPrns)
        reader.Read(prn);
    reader.Read(data.pdop, data.hdop, data.vdop);
}

void ParseGSV(CNmeaFields fields, GsvData& data)
{
    constexpr int kPerMessage = 4;
    constexpr int kMessages = 7;
    Reader reader(fields);
    reader.Read(data.messageCount, data.messageNumber, data.satellitesInView);
    if (const int count = data.messageCount - '0'; count >= 0 && count < kMessages)
        std::fill(data.slots.begin() + kPerMessage * count, data.slots.end(), SatelliteSlot{});
    const int message = data.messageNumber - '1';
    if (message < 0 || message >= kMessages)
        return;

    const auto slots = std::span(data.slots).subspan(kPerMessage * message, kPerMessage);
    for (SatelliteSlot& slot : slots) {
        reader.With([&](Text prn) {
            if (prn.find('*') == Text::npos)
                slot.prn = NumberAt(prn, 0);
            else if (&slot != &slots.front())
                slot.prn = 0;
        });
        reader.Read(slot.elevation, slot.azimuth, slot.snr);
    }
}

void ParseRMC(CNmeaFields fields, RmcData& data)
{
    Reader reader(fields);
    reader.Read(data.time, data.status, data.position, data.knots, data.course);
    reader.With([&](Text date) {
        data.day = NumberAt(date, 0, 2);
        data.month = NumberAt(date, 2, 2);
        data.year = NumberAt(date, 4);
    });
    reader.Read(data.variation);
    data.course = std::max(data.course, 0.0);
}

void ParseVTG(CNmeaFields fields, VtgData& data)
{
    char knotsLetter = 0;
    Reader(fields).Read(data.trueCourse, data.trueLetter, data.magneticCourse, data.magneticLetter, data.knots,
                        knotsLetter, data.kilometresPerHour);
}

std::optional<std::string> CNmeaLines::Feed(char byte)
{
    constexpr std::size_t kLongestLine = 201;
    m_line += byte;
    if (m_line.ends_with("\r\n")) {
        m_line.resize(m_line.size() - 2);
        return std::exchange(m_line, {});
    }
    if (m_line.size() >= kLongestLine)
        m_line.clear();
    return std::nullopt;
}

}
