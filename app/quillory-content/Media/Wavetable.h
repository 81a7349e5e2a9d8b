#pragma once
// One cycle of a waveform sampled once and read back with a 32-bit phase accumulator and linear
// interpolation: a table read per sample instead of a call to std::sin.
#include <array>
#include <cstdint>
#include <span>

namespace Quillory::ContentMedia {

class Wavetable {
public:
    static constexpr int k_sizeBits = 11;
    static constexpr uint32_t k_size = 1u << k_sizeBits;

    // harmonics[n] is the amplitude of harmonic n + 1; the table is scaled to a peak of 1.
    explicit Wavetable(std::span<const float> harmonics);

    static const Wavetable& Sine();
    // A handful of gently falling harmonics: round and warm, used for pads.
    static const Wavetable& Warm();

    // The phase is a fraction of a cycle scaled to 2^32, so it wraps by itself.
    float At(uint32_t phase) const {
        const uint32_t index = phase >> k_fractionBits;
        const float fraction = static_cast<float>(phase & k_fractionMask) * k_fractionScale;
        const float a = m_samples[index];
        return a + (m_samples[index + 1] - a) * fraction;
    }

    static uint32_t PhaseStep(double frequency, int sampleRate);
    // Converts a phase offset in cycles (any sign) to accumulator units.
    static uint32_t PhaseOffset(float cycles) {
        return static_cast<uint32_t>(static_cast<int64_t>(cycles * 4294967296.0f));
    }

private:
    static constexpr int k_fractionBits = 32 - k_sizeBits;
    static constexpr uint32_t k_fractionMask = (1u << k_fractionBits) - 1;
    static constexpr float k_fractionScale = 1.0f / static_cast<float>(1u << k_fractionBits);

    std::array<float, k_size + 1> m_samples{};
};

} // namespace Quillory::ContentMedia
