#pragma once
// A very small additive synthesiser: tones built from partials with an envelope, noise bursts,
// mixed into one mono track and written as a 16-bit PCM wave file.

#include <QString>
#include <cstdint>
#include <vector>

struct Voice {
    std::vector<double> partials{1.0}; // amplitude of each partial
    std::vector<double> ratios;        // frequency ratio of each partial; empty: 1, 2, 3 ...
    double attack = 0.005;             // seconds to full level
    double decay = 0.4;                // time constant of the exponential fall; 0: held
    double brightDecay = 0.0;          // higher partials fall this much faster per partial
    double release = 0.03;             // linear fade at the note's end
    double vibrato = 0.0;              // depth as a fraction of the frequency (5.5 Hz)
};

class Track {
public:
    static constexpr int Rate = 22050;

    // A note from `start` lasting `duration` seconds, gliding from f0 to f1 Hz.
    void tone(double start, double duration, double f0, double f1, const Voice& voice,
              double gain);
    void tone(double start, double duration, double f, const Voice& voice, double gain)
    {
        tone(start, duration, f, f, voice, gain);
    }
    // Filtered noise: `cutoff` 0..1 smooths it (higher keeps more hiss).
    void noise(double start, double duration, double attack, double decay, double cutoff,
               double gain);

    double seconds() const { return double(samples_.size()) / Rate; }
    // Normalised to a comfortable peak, with short fades at both ends against clicks.
    std::vector<int16_t> pcm() const;

private:
    float& at(size_t i);
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x9e3779b9u;
};

bool WriteWave(const QString& path, const Track& track);

// Equal-tempered note frequency: 0 = A4 (440 Hz), in semitones.
double Note(int semitonesFromA4);
