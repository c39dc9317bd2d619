/*
 * Renders notes and noise bursts into a float buffer that grows as needed, then writes it out as a
 * 16-bit mono wave file. tone and noise each grow the buffer once through at and then add into it,
 * so calls may overlap and mix in any order. pcm scales the finished mix to a peak of 0.8 and
 * fades both ends, and WriteWave puts a RIFF header in front of that result.
 */
#include "tools/datagen/Synth.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr double TwoPi = 6.283185307179586;
}

// Example: Note(3) = 440 * 2^(3/12) ≈ 523.25 Hz, and Note(-12) = 220 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

float& Track::at(size_t i)
{
    // Fills any new samples with zeros and never shrinks the buffer.
    if (i >= samples_.size())
        samples_.resize(i + 1, 0.0f);
    return samples_[i];
}

void Track::tone(double start, double duration, double f0, double f1, const Voice& v,
                 double gain)
{
    const size_t first = size_t(start * Rate);
    const size_t count = size_t(duration * Rate);
    // Sizing the buffer to first + count makes samples_[first + n] valid for every n < count.
    at(first + count); // grow once
    // Each partial keeps its own running phase, so glides and vibrato change the pitch without
    // jumps in the wave.
    std::vector<double> phase(v.partials.size(), 0.0);
    for (size_t n = 0; n < count; ++n) {
        const double t = double(n) / Rate;
        const double progress = count > 1 ? double(n) / double(count - 1) : 0.0;
        // The glide is exponential: going from 220 to 880 Hz, the halfway point (progress 0.5)
        // gives 440 Hz.
        double f = f0 * std::pow(f1 / f0, progress);
        if (v.vibrato > 0)
            f *= 1.0 + v.vibrato * std::sin(TwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
        double level = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
        const double remaining = duration - t;
        if (v.release > 0 && remaining < v.release)
            level *= std::max(0.0, remaining / v.release);
        double sum = 0;
        for (size_t k = 0; k < v.partials.size(); ++k) {
            const double ratio = k < v.ratios.size() ? v.ratios[k] : double(k + 1);
            // At 22050 Hz the limit is 11025 Hz. With f = 3000, the fourth partial (ratio 4, 12000
            // Hz) is skipped and its phase stays put.
            if (f * ratio >= Rate / 2.0)
                continue; // above what the file can hold
            phase[k] += TwoPi * f * ratio / Rate;
            double a = v.partials[k];
            if (v.decay > 0)
                a *= std::exp(-t * (1.0 + v.brightDecay * double(k)) / v.decay);
            sum += a * std::sin(phase[k]);
        }
        samples_[first + n] += float(gain * level * sum);
    }
}

void Track::noise(double start, double duration, double attack, double decay, double cutoff,
                  double gain)
{
    const size_t first = size_t(start * Rate);
    const size_t count = size_t(duration * Rate);
    at(first + count);
    double low = 0, lowest = 0;
    for (size_t n = 0; n < count; ++n) {
        const double t = double(n) / Rate;
        // Linear congruential step. Its state carries over between calls, so each burst differs;
        // the top 24 bits map to [-1, 1).
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const double white = double(noiseState_ >> 8) / double(1u << 24) * 2.0 - 1.0;
        low += cutoff * (white - low);
        // low is a one-pole smoother; subtracting the slower lowest removes the deep part.
        lowest += 0.02 * (low - lowest); // take out the rumble: a soft band of hiss
        double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
        if (decay > 0)
            level *= std::exp(-t / decay);
        const double remaining = duration - t;
        // A fixed 10 ms linear fade-out.
        if (remaining < 0.01)
            level *= std::max(0.0, remaining / 0.01);
        samples_[first + n] += float(gain * level * (low - lowest));
    }
}

std::vector<int16_t> Track::pcm() const
{
    float peak = 0;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    // A silent track gives a scale of 0, so every output sample is 0.
    const double scale = peak > 0 ? 0.8 / peak : 0.0;
    std::vector<int16_t> out(samples_.size());
    // 22050 / 200 = 110 samples, capped at half the buffer so the two fades never overlap.
    const size_t fade = std::min<size_t>(Rate / 200, samples_.size() / 2);
    for (size_t i = 0; i < samples_.size(); ++i) {
        double s = samples_[i] * scale;
        if (i < fade)
            s *= double(i) / double(fade);
        if (samples_.size() - i <= fade)
            s *= double(samples_.size() - i - 1) / double(fade);
        out[i] = int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    }
    return out;
}

namespace {
void put16(QByteArray& b, uint16_t v)
{
    // Little-endian order: low byte first.
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
void put32(QByteArray& b, uint32_t v)
{
    put16(b, uint16_t(v & 0xffff));
    put16(b, uint16_t(v >> 16));
}
} // namespace

bool WriteWave(const QString& path, const Track& track)
{
    const std::vector<int16_t> pcm = track.pcm();
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    QByteArray b;
    b.reserve(int(44 + dataBytes));
    b.append("RIFF");
    // The RIFF size is the file length minus 8: the 44-byte header less 8, plus the data.
    put32(b, 36 + dataBytes);
    b.append("WAVE");
    b.append("fmt ");
    put32(b, 16);
    put16(b, 1);                // PCM
    put16(b, 1);                // mono
    put32(b, Track::Rate);
    put32(b, Track::Rate * 2);  // bytes per second
    put16(b, 2);                // bytes per frame
    put16(b, 16);               // bits per sample
    b.append("data");
    put32(b, dataBytes);
    for (int16_t s : pcm)
        put16(b, uint16_t(s));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
