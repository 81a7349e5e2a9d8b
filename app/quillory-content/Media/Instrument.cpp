#include "Media/Instrument.h"

#include "Media/Random.h"
#include "Media/Wavetable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Quillory::ContentMedia {

namespace {

struct Partial {
    float ratio = 1.0f; // frequency as a multiple of the note's
    float amplitude = 1.0f;
    float decaySeconds = 0; // time constant of its own decay; 0 keeps it steady
    float detuneCents = 0;
    bool warm = false; // the warm table instead of a sine
};

// One FM operator pair on the first partial: the modulator's depth (in radians) starts at index
// and settles to indexFloor, which is what makes a struck tone bright at first and mellow later.
struct Modulation {
    float ratio = 0;
    float index = 0;
    float indexFloor = 0;
    float indexDecaySeconds = 1;
};

struct Recipe {
    float attackSeconds;
    float releaseSeconds;
    float decaySeconds; // of the whole note; 0 = sustained while held
    float sustain;      // level the decay settles to
    Modulation modulation;
    std::vector<Partial> partials;
};

const Recipe& RecipeOf(Instrument instrument) {
    static const std::array<Recipe, 7> recipes = {{
        // Pad
        {1.4f, 2.2f, 0, 1, {}, {{1, 0.36f, 0, -7, true}, {1, 0.36f, 0, 6, true}, {2, 0.12f, 0, 2}}},
        // ElectricPiano
        {0.004f, 0.45f, 1.6f, 0, {1, 1.8f, 0.3f, 0.35f}, {{1, 1.0f}, {2, 0.08f, 0.4f}}},
        // Bell
        {0.002f, 1.2f, 1.8f, 0, {3.5f, 1.6f, 0.2f, 0.5f}, {{1, 1.0f}, {2.0f, 0.18f, 0.7f, 4}}},
        // MusicBox
        {0.0015f, 0.5f, 0.9f, 0, {4, 0.9f, 0.1f, 0.12f}, {{1, 1.0f}, {3.0f, 0.08f, 0.25f}}},
        // Marimba
        {0.001f, 0.2f, 0, 1, {}, {{1, 1.0f, 0.45f}, {3.93f, 0.32f, 0.05f}, {10.0f, 0.05f, 0.012f}}},
        // Harp
        {0.002f,
         0.6f,
         0,
         1,
         {},
         {{1, 1.0f, 1.3f},
          {2, 0.42f, 0.8f},
          {3, 0.22f, 0.5f},
          {4, 0.12f, 0.32f},
          {5, 0.06f, 0.2f}}},
        // Bass
        {0.02f, 0.5f, 2.5f, 0.55f, {}, {{1, 1.0f}, {2, 0.18f, 1.0f}}},
    }};
    return recipes[static_cast<std::size_t>(instrument)];
}

constexpr double k_sidebandLimitHz = 9000.0;

float DecayPerSample(float seconds, int sampleRate) {
    return seconds > 0 ? static_cast<float>(std::exp(-1.0 / (seconds * sampleRate))) : 1.0f;
}

float Smoothstep(float x) {
    return x * x * (3.0f - 2.0f * x);
}

} // namespace

double MidiToFrequency(double midiNote) {
    return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

void RenderNote(Instrument instrument, const NoteSound& note, int sampleRate,
                std::vector<float>& out) {
    const Recipe& recipe = RecipeOf(instrument);
    const double hold = std::max(note.holdSeconds, static_cast<double>(recipe.attackSeconds));
    const auto holdFrames = static_cast<std::size_t>(hold * sampleRate);
    const auto releaseFrames =
        std::max<std::size_t>(2, static_cast<std::size_t>(recipe.releaseSeconds * sampleRate));
    const std::size_t frames = holdFrames + releaseFrames;
    out.assign(frames, 0.0f);

    Random random(note.seed);
    const float brightness = 0.5f + 0.5f * note.velocity;
    for (std::size_t p = 0; p < recipe.partials.size(); ++p) {
        const Partial& partial = recipe.partials[p];
        const double frequency =
            note.frequency * partial.ratio * std::exp2(partial.detuneCents / 1200.0);
        if (frequency > 0.45 * sampleRate) {
            continue; // above what the sample rate can carry: it would alias
        }
        const Wavetable& table = partial.warm ? Wavetable::Warm() : Wavetable::Sine();
        const uint32_t step = Wavetable::PhaseStep(frequency, sampleRate);
        // Sustained voices start anywhere in their cycle so stacked voices do not phase-lock;
        // struck ones start at zero, where the attack also starts.
        uint32_t phase =
            recipe.decaySeconds == 0 && partial.decaySeconds == 0 ? random.NextU32() : 0;
        const float decay = DecayPerSample(partial.decaySeconds, sampleRate);
        float gain = partial.amplitude;
        const Modulation& fm = recipe.modulation;
        if (p == 0 && fm.index > 0) {
            const double modFrequency = frequency * fm.ratio;
            const uint32_t modStep = Wavetable::PhaseStep(modFrequency, sampleRate);
            const float indexDecay = DecayPerSample(fm.indexDecaySeconds, sampleRate);
            // The sidebands reach about index + 1 modulator frequencies above the carrier; on
            // high notes the index shrinks so that they stay below k_sidebandLimitHz instead of
            // turning into hiss or folding back as aliases.
            const double room = std::max(0.0, (k_sidebandLimitHz - frequency) / modFrequency - 1.0);
            const auto reach = static_cast<float>(std::min(1.0, room / fm.index));
            // The phase accumulator counts cycles, not radians.
            const float toCycles = reach * brightness / (2.0f * std::numbers::pi_v<float>);
            float depth = (fm.index - fm.indexFloor) * toCycles;
            const float floor = fm.indexFloor * toCycles;
            uint32_t modPhase = 0;
            for (std::size_t i = 0; i < frames; ++i) {
                const float modulator = Wavetable::Sine().At(modPhase) * (depth + floor);
                out[i] += gain * table.At(phase + Wavetable::PhaseOffset(modulator));
                phase += step;
                modPhase += modStep;
                depth *= indexDecay;
                gain *= decay;
            }
        } else {
            for (std::size_t i = 0; i < frames; ++i) {
                out[i] += gain * table.At(phase);
                phase += step;
                gain *= decay;
            }
        }
    }

    // The note's envelope: a smooth attack, the body's decay, and a smooth release to zero.
    const auto attackFrames =
        std::max<std::size_t>(1, static_cast<std::size_t>(recipe.attackSeconds * sampleRate));
    const float bodyDecay = DecayPerSample(recipe.decaySeconds, sampleRate);
    float body = 1.0f - recipe.sustain;
    for (std::size_t i = 0; i < frames; ++i) {
        float level = note.velocity * (recipe.sustain + body);
        body *= bodyDecay;
        if (i < attackFrames) {
            level *= Smoothstep(static_cast<float>(i) / static_cast<float>(attackFrames));
        }
        if (i >= holdFrames) {
            const float released =
                static_cast<float>(i - holdFrames + 1) / static_cast<float>(releaseFrames);
            level *= 1.0f - Smoothstep(std::min(released, 1.0f));
        }
        out[i] *= level;
    }
}

} // namespace Quillory::ContentMedia
