/*
 * Builds single-cycle tables by adding sines, and turns frequencies into steps of the 32-bit phase
 * that reads them. Sine and Warm each build their table on the first call and share it afterwards.
 */
#include "Media/Wavetable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillory::ContentMedia {

Wavetable::Wavetable(std::span<const float> harmonics) {
    float peak = 0.0f;
    for (uint32_t i = 0; i < k_size; ++i) {
        double value = 0.0;
        for (std::size_t n = 0; n < harmonics.size(); ++n) {
            value += harmonics[n] *
                     std::sin(2.0 * std::numbers::pi * static_cast<double>((n + 1) * i) / k_size);
        }
        m_samples[i] = static_cast<float>(value);
        peak = std::max(peak, std::abs(m_samples[i]));
    }
    // Silent or empty harmonics leave a peak of 0, and dividing by it would give NaN.
    if (peak > 0.0f) {
        for (float& sample : m_samples) {
            sample /= peak;
        }
    }
    // The extra entry repeats the first, so At can interpolate past the last index without a wrap
    // test.
    m_samples[k_size] = m_samples[0];
}

const Wavetable& Wavetable::Sine() {
    static const float harmonics[] = {1.0f};
    static const Wavetable table(harmonics);
    return table;
}

const Wavetable& Wavetable::Warm() {
    static const float harmonics[] = {1.0f, 0.42f, 0.2f, 0.1f, 0.05f, 0.025f};
    static const Wavetable table(harmonics);
    return table;
}

uint32_t Wavetable::PhaseStep(double frequency, int sampleRate) {
    // Whole cycles land on the same phase, so only the fraction counts: 11025 Hz at 44100 gives
    // 0.25, a step of 2^30.
    const double cycles = std::fmod(frequency / sampleRate, 1.0);
    return static_cast<uint32_t>(static_cast<uint64_t>(std::llround(cycles * 4294967296.0)));
}

} // namespace Quillory::ContentMedia
