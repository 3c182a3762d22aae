#include "art/Band.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace art {
namespace {

constexpr int kEighthsInBar = 8;
constexpr int kOctave = 7;

struct Instrument {
    std::array<double, 3> partials; // their amplitudes
    double decay;                   // per second; higher partials die sooner
    double pan;                     // 0 is left, 1 right
};
constexpr Instrument kPiano{{9000, 2600, 900}, 1.6, 0.58};
constexpr Instrument kHarp{{3400, 900, 400}, 3.0, 0.3};
constexpr Instrument kBass{{7500, 3000, 700}, 1.1, 0.5};

int StepOf(char note)
{
    return note >= 'a' ? note - 'a' + kOctave : note - '1';
}

class Stage {
public:
    explicit Stage(const Tune& tune)
        : m_key(tune.key), m_eighth(30 * kSampleRate / tune.beatsPerMinute),
          m_mix(tune.chords.size() * kEighthsInBar * m_eighth + kSampleRate)
    {
    }

    // Times are in eighths.
    void Play(const Instrument& instrument, int step, std::size_t start, std::size_t length)
    {
        constexpr double kAttack = 0.005 * kSampleRate;
        constexpr std::size_t kRelease = kSampleRate / 8;
        const std::size_t frames = length * m_eighth + kRelease;
        for (int harmonic = 1; const double amplitude : instrument.partials) {
            const std::complex rate(-instrument.decay, 2 * std::numbers::pi * Hertz(step));
            const std::complex turn = std::exp(rate * (1.0 * harmonic++ / kSampleRate));
            std::complex<double> wave = amplitude;
            for (std::size_t i = 0; i < frames; ++i, wave *= turn) {
                const double sample = wave.imag() * std::min({1.0, i / kAttack, 1.0 * (frames - i) / kRelease});
                m_mix[start * m_eighth + i][0] += sample * (1 - instrument.pan);
                m_mix[start * m_eighth + i][1] += sample * instrument.pan;
            }
        }
    }

    // Each side gets an echo of the other.
    Sound Record()
    {
        constexpr std::size_t kEcho = kSampleRate / 6;
        Sound sound;
        for (std::size_t i = 0; i < m_mix.size(); ++i) {
            for (const int side : {0, 1})
                m_mix[i][side] += i < kEcho ? 0 : 0.25 * m_mix[i - kEcho][1 - side];
            const auto sample = [&](int side) {
                return static_cast<std::int16_t>(std::clamp(1.5 * m_mix[i][side], -32767.0, 32767.0));
            };
            sound.push_back({sample(0), sample(1)});
        }
        return sound;
    }

private:
    double Hertz(int step) const
    {
        constexpr int kMajor[kOctave] = {0, 2, 4, 5, 7, 9, 11};
        constexpr double kLowestC = 65.406; // two octaves below middle C
        step += 2 * kOctave;
        return kLowestC * std::exp2((m_key + step / kOctave * 12 + kMajor[step % kOctave]) / 12.0);
    }

    int m_key;
    std::size_t m_eighth;
    std::vector<std::array<double, 2>> m_mix;
};

void Accompany(Stage& stage, std::string_view chords)
{
    constexpr int kPattern[kEighthsInBar] = {0, 4, 7, 9, 7, 4, 2, 4};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const int root = StepOf(chords[bar]) - kOctave;
        const std::size_t start = bar * kEighthsInBar;
        const bool last = bar + 1 == chords.size();
        stage.Play(kBass, root - kOctave, start, last ? kEighthsInBar : 5);
        if (!last)
            stage.Play(kBass, root - kOctave, start + 6, 2);
        for (int eighth = 0; eighth < (last ? 4 : kEighthsInBar); ++eighth)
            stage.Play(kHarp, root + kPattern[eighth], start + eighth, last ? 5 : 2);
    }
}

}

Sound Perform(const Tune& tune)
{
    Stage stage(tune);
    Accompany(stage, tune.chords);
    std::string melody(tune.melody);
    std::erase(melody, ' ');
    for (std::size_t at = 0, next = 0; at < melody.size(); at = next) {
        next = std::min(melody.find_first_not_of('-', at + 1), melody.size());
        stage.Play(kPiano, StepOf(melody[at]), at, next - at);
    }
    return stage.Record();
}

}
