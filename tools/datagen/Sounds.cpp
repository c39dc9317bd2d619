/*
 * Builds the twelve sound effects and writes each one as a WAV file under sounds/. Four Voice
 * recipes, pluck, bell, brass and soft, set partial strengths, envelope times and vibrato. Each
 * wave function places tones and noise bursts on a Track, with start times and lengths in seconds.
 * WriteSounds pairs every file name with its function and stops at the first file that cannot be
 * written.
 */
#include "tools/datagen/Datagen.h"
#include "tools/datagen/Synth.h"

#include <QDir>
#include <functional>
#include <utility>
#include <vector>

// The sound effects: short and soft for the frequent ones (select, move, score), a little
// fanfare of its own for each victory wave. Notes are semitones from A4.

namespace {

Voice pluck()
{
    Voice v;
    v.partials = {1.0, 0.45, 0.25, 0.12};
    v.attack = 0.002;
    v.decay = 0.12;
    v.brightDecay = 1.2;
    v.release = 0.02;
    return v;
}

Voice bell()
{
    Voice v;
    v.partials = {1.0, 0.5, 0.3, 0.18};
    // Ratios of 2.76 and 5.4 are not whole multiples, so the bell's upper partials sit off the
    // harmonic series.
    v.ratios = {1.0, 2.0, 2.76, 5.4};
    v.attack = 0.003;
    v.decay = 0.45;
    v.brightDecay = 1.6;
    v.release = 0.05;
    return v;
}

Voice brass()
{
    Voice v;
    v.partials = {1.0, 0.75, 0.55, 0.4, 0.28, 0.18, 0.1};
    v.attack = 0.035;
    v.decay = 0.0;
    v.release = 0.06;
    v.vibrato = 0.004;
    return v;
}

Voice soft()
{
    Voice v;
    v.partials = {1.0, 0.35, 0.12};
    v.attack = 0.004;
    v.decay = 0.09;
    v.brightDecay = 0.8;
    v.release = 0.02;
    return v;
}

// Every note starts at the same time with the same length, voice and gain, so the loudness adds up
// with the number of notes.
void chord(Track& t, double start, double length, std::initializer_list<int> notes,
           const Voice& v, double gain)
{
    for (int n : notes)
        t.tone(start, length, Note(n), v, gain);
}

Track selectWave()
{
    Track t;
    t.tone(0, 0.09, Note(15), Note(19), pluck(), 0.8);
    return t;
}

Track unselectWave()
{
    Track t;
    t.tone(0, 0.11, Note(19), Note(12), soft(), 0.8);
    return t;
}

Track oneMove()
{
    Track t;
    t.noise(0, 0.13, 0.012, 0.045, 0.35, 1.0);
    // This call passes the raw values 190 and 120 where the other waves pass Note results.
    t.tone(0.005, 0.06, 190, 120, soft(), 0.25);
    return t;
}

Track onePlus()
{
    Track t;
    t.tone(0, 0.35, Note(15), bell(), 0.6);
    t.tone(0.07, 0.45, Note(22), bell(), 0.45);
    return t;
}

Track stockStop()
{
    // This is a copy of soft with a slightly longer decay, shared by both halves of the stop
    // sound.
    Voice v = soft();
    v.decay = 0.1;
    Track t;
    t.tone(0, 0.12, Note(-5), v, 0.8);
    t.tone(0.13, 0.22, Note(-9), Note(-10), v, 0.8);
    return t;
}

Track tour()
{
    Track t;
    const int notes[] = {3, 7, 10, 15};
    for (int i = 0; i < 4; ++i)
        t.tone(i * 0.1, i == 3 ? 0.6 : 0.3, Note(notes[i]), bell(), 0.5);
    chord(t, 0.3, 0.5, {3, 7, 10}, pluck(), 0.25);
    return t;
}

Track tableWave()
{
    Track t;
    chord(t, 0, 0.28, {-2, 2, 5}, brass(), 0.22);
    chord(t, 0.3, 0.85, {3, 7, 10, 15}, brass(), 0.2);
    // Note 27 is 12 semitones, one octave, above the chord's top note of 15.
    t.tone(0.3, 0.9, Note(27), bell(), 0.25);
    return t;
}

// Five victory fanfares, each with its own tune, key and colour.
Track win0()
{
    Track t;
    const Voice b = brass();
    // Three repeated notes 0.13 seconds apart, each 0.11 long, leave short gaps before the longer
    // note at 0.39.
    for (int i = 0; i < 3; ++i)
        t.tone(i * 0.13, 0.11, Note(-2), b, 0.5);
    t.tone(0.39, 0.3, Note(3), b, 0.5);
    t.tone(0.69, 0.18, Note(7), b, 0.5);
    chord(t, 0.87, 0.7, {3, 7, 10}, b, 0.3);
    t.tone(0.87, 0.75, Note(15), bell(), 0.3);
    return t;
}

Track win1()
{
    Track t;
    const int notes[] = {5, 9, 12, 17, 21};
    for (int i = 0; i < 5; ++i)
        t.tone(i * 0.08, 0.5, Note(notes[i]), bell(), 0.45);
    chord(t, 0.45, 0.95, {5, 9, 12, 17}, bell(), 0.3);
    for (int i = 0; i < 4; ++i)
        t.tone(0.55 + i * 0.11, 0.25, Note(29 - i * 3), pluck(), 0.18);
    return t;
}

Track win2()
{
    Track t;
    const Voice b = brass();
    chord(t, 0, 0.16, {-4, 0, 3}, b, 0.3);
    chord(t, 0.22, 0.16, {1, 5, 8}, b, 0.3);
    chord(t, 0.44, 0.95, {-4, 0, 3, 8}, b, 0.28);
    t.noise(0.44, 0.5, 0.005, 0.18, 0.8, 0.25); // a cymbal's shimmer
    return t;
}

Track win3()
{
    Track t;
    const int notes[] = {7, 11, 14, 19, 14, 19, 23};
    // A 0.24-second gap after the fourth note, from 0.36 to 0.6, splits the tune into two phrases.
    const double at[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72, 0.84};
    for (int i = 0; i < 7; ++i)
        t.tone(at[i], i == 6 ? 0.7 : 0.25, Note(notes[i]), pluck(), 0.55);
    chord(t, 0.84, 0.7, {7, 11, 14}, soft(), 0.25);
    t.tone(0.84, 0.7, Note(19), bell(), 0.3);
    return t;
}

Track win4()
{
    Track t;
    Voice trumpet = brass();
    // The trumpet keeps brass's envelope but has more, and stronger, upper partials.
    trumpet.partials = {1.0, 0.9, 0.7, 0.5, 0.35, 0.2, 0.12, 0.08};
    const int notes[] = {-2, 2, 5, 10, 5, 10};
    const double at[] = {0, 0.15, 0.3, 0.45, 0.75, 0.9};
    const double len[] = {0.13, 0.13, 0.13, 0.28, 0.13, 0.8};
    for (int i = 0; i < 6; ++i)
        t.tone(at[i], len[i], Note(notes[i]), trumpet, 0.45);
    chord(t, 0.9, 0.8, {-2, 2, 5}, brass(), 0.18);
    return t;
}

} // namespace

bool WriteSounds(const QString& root)
{
    const QString dir = root + "/sounds";
    QDir().mkpath(dir);
    struct Wave {
        const char* name;
        Track (*make)();
    };
    const Wave waves[] = {
        {"select.wav", selectWave}, {"unselect.wav", unselectWave}, {"one_move.wav", oneMove},
        {"oneplus.wav", onePlus}, {"sstop.wav", stockStop}, {"tour.wav", tour},
        {"table.wav", tableWave}, {"win0.wav", win0}, {"win1.wav", win1}, {"win2.wav", win2},
        {"win3.wav", win3}, {"win4.wav", win4},
    };
    // The waves are written in table order, and a failure leaves every later file unwritten.
    for (const Wave& w : waves)
        if (!WriteWave(dir + QLatin1Char('/') + QLatin1String(w.name), w.make()))
            return false;
    return true;
}
