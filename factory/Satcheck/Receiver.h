#pragma once

#include "factory/Satcheck/Nmea.h"

namespace satcheck {

// The three models are told apart by the sentences that they send besides the standard ones.
enum class ReceiverType {
    Undecided = 0,
    N = 60000, // no ZDA
    K,         // ZDA, and ODA or ODG; its SNR is on half the scale
    T,         // ZDA alone
};

struct SatelliteData {
    GgaData gga;
    GllData gll;
    GsaData gsa;
    GsvData gsv;
    RmcData rmc;
    VtgData vtg;
    std::string firmware;

    bool IsSatelliteUsed(int prn) const;
};

// What a sentence has put out of date on the screen.
struct Changes {
    bool values = false;
    bool snrChart = false;
    bool skyView = false;
    bool firmware = false;
};

// All that is known of the receiver from its sentences.
class CReceiver {
public:
    // Nothing for a line without any field. Sentences of other kinds change nothing.
    std::optional<Changes> ParseNmeaSentence(std::string_view line);

    const SatelliteData& Data() const { return m_data; }
    ReceiverType Type() const { return m_type; }

    void ResetSatelliteData();
    void ResetReceiverType();

private:
    Changes TakeGga(CNmeaFields fields);
    Changes TakeGsv(CNmeaFields fields);
    Changes TakeRmc(CNmeaFields fields);
    void DetectReceiverType();

    struct Seen {
        int gga = 0;
        bool zda = false;
        bool odaOrOdg = false;
        bool gsvSinceRmc = false;
    };

    SatelliteData m_data;
    Seen m_seen;
    ReceiverType m_type = ReceiverType::Undecided;
};

}
