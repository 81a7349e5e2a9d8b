#include "Media/SoundEffect.h"

#include "Media/Instrument.h"
#include "Media/Loudness.h"
#include "Media/Random.h"
#include "Media/Reverb.h"
#include "Media/StereoMix.h"
#include "Media/ToneFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Quillory::ContentMedia {

namespace {

constexpr std::array k_effects = {
    SoundEffect::ButtonClick, SoundEffect::CollectCoin, SoundEffect::Hint, SoundEffect::CorrectWord,
    SoundEffect::Victory,     SoundEffect::Wind,        SoundEffect::Note};

constexpr double k_twoPi = 2.0 * std::numbers::pi;

struct Strike {
    double time;
    Instrument instrument;
    double midiNote;
    float velocity;
    double holdSeconds;
};

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * k_sampleRate);
}

// Small phone speakers turn the top octave shrill, so it is taken off (two Butterworth
// stages, 24 dB an octave) before the clip is brought to the common loudness.
AudioClip Finish(std::vector<float> samples) {
    AudioClip clip;
    clip.samples = std::move(samples);
    for (int stage = 0; stage < 2; ++stage) {
        LowPass(k_soundEffectTopHz, k_sampleRate).Process(clip.samples);
    }
    clip.FadeEdges(0.002, std::min(0.25, 0.3 * clip.DurationSeconds()));
    NormalizeLoudness(clip, k_soundEffectLoudnessLufs, k_soundEffectCeilingDbtp);
    return clip;
}

// Plays the strikes into a short room and folds the result to mono.
AudioClip Perform(std::span<const Strike> strikes, double seconds, float reverbWet) {
    StereoMix dry(Frames(seconds), false);
    std::vector<float> note;
    uint32_t seed = 1;
    for (const Strike& strike : strikes) {
        RenderNote(strike.instrument,
                   {MidiToFrequency(strike.midiNote), strike.velocity, strike.holdSeconds, seed++},
                   k_sampleRate, note);
        dry.Add(static_cast<std::ptrdiff_t>(Frames(strike.time)), note, 1.0f, 0.0f);
    }
    StereoMix wet(dry.FrameCount(), false);
    Reverb(k_sampleRate, 0.6f, 0.5f).Process(dry, wet, reverbWet);
    dry.AddMix(wet, 1.0f);
    std::vector<float> mono(dry.FrameCount());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] = 0.5f * (dry.Left()[i] + dry.Right()[i]);
    }
    return Finish(std::move(mono));
}

// A soft wooden tock: a quick downward chirp over a low body of two wooden modes. The body
// swells in over a few milliseconds and rings a little longer than the chirp, which gives the
// tock its weight without a sharp peak.
AudioClip ButtonClick() {
    std::vector<float> samples(Frames(0.2));
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / k_sampleRate;
        phase += (1050.0 + 600.0 * std::exp(-t / 0.005)) / k_sampleRate;
        const double chirp = 0.45 * std::sin(k_twoPi * phase) * std::exp(-t / 0.011);
        const double swell = 1.0 - std::exp(-t / 0.003);
        const double body = swell * (0.8 * std::sin(k_twoPi * 560.0 * t) * std::exp(-t / 0.055) +
                                     0.35 * std::sin(k_twoPi * 880.0 * t) * std::exp(-t / 0.025));
        samples[i] = static_cast<float>(chirp + body);
    }
    return Finish(std::move(samples));
}

// Breath of air: softened noise through two band-pass filters whose centres drift, swelling
// and fading.
AudioClip Wind() {
    std::vector<float> samples(Frames(1.7));
    Random random(7);
    struct BandPass {
        double low = 0, band = 0;
        double Process(double input, double centre, double damping) {
            const double f = 2.0 * std::sin(std::numbers::pi * centre / k_sampleRate);
            low += f * band;
            const double high = input - low - damping * band;
            band += f * high;
            return band;
        }
    };
    BandPass body;
    BandPass whistle;
    // Two gentle low-pass stages take the hiss out of the white noise first.
    const double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * 2000.0 / k_sampleRate);
    double soft = 0.0;
    double softer = 0.0;
    const double length = static_cast<double>(samples.size()) / k_sampleRate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / k_sampleRate;
        const double x = t / length;
        soft += smoothing * (random.Range(-1.0, 1.0) - soft);
        softer += smoothing * (soft - softer);
        const double noise = softer;
        const double sweep = std::sin(std::numbers::pi * std::pow(x, 0.7));
        const double swell = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.6)), 2.0);
        const double value = body.Process(noise, 280.0 + 900.0 * sweep, 0.9) +
                             0.25 * whistle.Process(noise, 1400.0 + 700.0 * sweep, 0.12);
        samples[i] = static_cast<float>(swell * value);
    }
    return Finish(std::move(samples));
}

AudioClip Victory() {
    std::vector<Strike> strikes = {
        {0.00, Instrument::Harp, 72, 0.8f, 0.6},  {0.12, Instrument::Harp, 76, 0.8f, 0.6},
        {0.24, Instrument::Harp, 79, 0.85f, 0.6}, {0.36, Instrument::Harp, 84, 0.9f, 0.8},
        {0.36, Instrument::Pad, 60, 0.7f, 1.0},   {0.36, Instrument::Pad, 67, 0.6f, 1.0},
        {0.36, Instrument::Pad, 76, 0.5f, 1.0},   {0.50, Instrument::Bell, 84, 0.7f, 1.2},
        {0.58, Instrument::Bell, 88, 0.6f, 1.1},  {0.66, Instrument::Bell, 91, 0.6f, 1.0},
    };
    // A sprinkle of high tines over the chord, on the notes of the pentatonic scale.
    constexpr std::array<int, 5> pentatonic = {96, 98, 100, 103, 105};
    Random random(11);
    for (double time = 0.8; time < 1.9; time += random.Range(0.07, 0.16)) {
        strikes.push_back({time, Instrument::MusicBox,
                           static_cast<double>(pentatonic[random.Index(pentatonic.size())]),
                           static_cast<float>(random.Range(0.15, 0.35)), 0.2});
    }
    return Perform(strikes, 3.0, 0.35f);
}

} // namespace

std::span<const SoundEffect> AllSoundEffects() {
    return k_effects;
}

std::string_view SoundEffectName(SoundEffect effect) {
    switch (effect) {
    case SoundEffect::ButtonClick:
        return "ButtonClick";
    case SoundEffect::CollectCoin:
        return "CollectCoin";
    case SoundEffect::Hint:
        return "Hint";
    case SoundEffect::CorrectWord:
        return "CorrectWord";
    case SoundEffect::Victory:
        return "Victory";
    case SoundEffect::Wind:
        return "Wind";
    case SoundEffect::Note:
        return "Note";
    }
    return {};
}

AudioClip SynthesizeSoundEffect(SoundEffect effect) {
    switch (effect) {
    case SoundEffect::ButtonClick:
        return ButtonClick();
    case SoundEffect::CollectCoin: {
        // Two bright tines a fourth apart, the second with a high glint.
        const Strike strikes[] = {{0.0, Instrument::MusicBox, 83, 0.8f, 0.08},
                                  {0.075, Instrument::MusicBox, 88, 1.0f, 0.35},
                                  {0.075, Instrument::Bell, 100, 0.2f, 0.3}};
        return Perform(strikes, 0.8, 0.18f);
    }
    case SoundEffect::Hint: {
        // A quick rising run of bells up the pentatonic scale.
        const Strike strikes[] = {
            {0.00, Instrument::Bell, 72, 0.45f, 0.3},   {0.05, Instrument::Bell, 74, 0.55f, 0.3},
            {0.10, Instrument::Bell, 76, 0.65f, 0.3},   {0.15, Instrument::Bell, 79, 0.75f, 0.3},
            {0.20, Instrument::Bell, 81, 0.85f, 0.3},   {0.25, Instrument::Bell, 84, 0.9f, 0.5},
            {0.25, Instrument::MusicBox, 96, 0.3f, 0.4}};
        return Perform(strikes, 1.3, 0.3f);
    }
    case SoundEffect::CorrectWord: {
        // A soft key rising a fourth, the arrival coloured by a bell on the third above.
        const Strike strikes[] = {{0.0, Instrument::ElectricPiano, 79, 0.8f, 0.12},
                                  {0.09, Instrument::ElectricPiano, 84, 1.0f, 0.35},
                                  {0.09, Instrument::Bell, 88, 0.35f, 0.3}};
        return Perform(strikes, 0.9, 0.2f);
    }
    case SoundEffect::Victory:
        return Victory();
    case SoundEffect::Wind:
        return Wind();
    case SoundEffect::Note: {
        const Strike strikes[] = {{0.0, Instrument::Marimba, 76, 0.9f, 0.2}};
        return Perform(strikes, 0.45, 0.1f);
    }
    }
    return {};
}

} // namespace Quillory::ContentMedia
