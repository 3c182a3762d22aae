#include "factory/Satcheck/Receiver.h"

#include "platform/Debug.h"

namespace satcheck {

bool SatelliteData::IsSatelliteUsed(int prn) const
{
    return std::ranges::find(gsa.usedPrns, prn) != gsa.usedPrns.end();
}

std::optional<Changes> CReceiver::ParseNmeaSentence(std::string_view line)
{
    CNmeaFields fields(line);
    const auto address = fields.NextNmeaField();
    if (!address)
        return std::nullopt;

    // Whoever the talker is.
    const auto is = [&](std::string_view kind) { return address->find(kind) != std::string_view::npos; };
    Changes changes;
    if (is("GGA"))
        changes = TakeGga(fields);
    else if (is("GLL"))
        ParseGLL(fields, m_data.gll);
    else if (is("GSA"))
        ParseGSA(fields, m_data.gsa);
    else if (is("GSV"))
        changes = TakeGsv(fields);
    else if (is("RMC"))
        changes = TakeRmc(fields);
    else if (is("VTG"))
        ParseVTG(fields, m_data.vtg);
    else if (is("ZDA"))
        m_seen.zda = true;
    else if (is("ODA") || is("ODG"))
        m_seen.odaOrOdg = true;
    else if ((changes.firmware = is("SYS")))
        m_data.firmware = fields.NextNmeaField().value_or("");
    return changes;
}

Changes CReceiver::TakeGga(CNmeaFields fields)
{
    ParseGGA(fields, m_data.gga);
    DetectReceiverType();
    return {.values = true};
}

Changes CReceiver::TakeGsv(CNmeaFields fields)
{
    m_seen.gsvSinceRmc = true;
    ParseGSV(fields, m_data.gsv);
    return {.snrChart = true,
            .skyView = m_type == ReceiverType::K || m_data.gsv.messageNumber == m_data.gsv.messageCount};
}

// The chart's colours follow the fix, also with a receiver that lists its satellites only now and then.
Changes CReceiver::TakeRmc(CNmeaFields fields)
{
    const bool chartIsFresh = std::exchange(m_seen.gsvSinceRmc, false);
    if (!chartIsFresh)
        m_data.gsv.messageCount = '0';
    ParseRMC(fields, m_data.rmc);
    return {.snrChart = !chartIsFresh};
}

// By the third GGA, every kind of sentence has come round.
void CReceiver::DetectReceiverType()
{
    if (m_type != ReceiverType::Undecided || ++m_seen.gga < 3)
        return;
    m_type = !m_seen.zda ? ReceiverType::N : m_seen.odaOrOdg ? ReceiverType::K : ReceiverType::T;
    const int value = static_cast<int>(m_type);
    DebugPrint("HwType is {} ({})| \n", "NKT"[value - static_cast<int>(ReceiverType::N)], value);
}

void CReceiver::ResetSatelliteData()
{
    m_data = {};
    m_seen = {};
}

void CReceiver::ResetReceiverType()
{
    m_type = ReceiverType::Undecided;
    m_seen = {.gsvSinceRmc = m_seen.gsvSinceRmc};
}

}
