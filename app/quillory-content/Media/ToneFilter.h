#pragma once
// A second-order (biquad) low-pass in the Butterworth form, for taking the highs off a sound.
#include <span>

namespace Quillory::ContentMedia {

class LowPass {
public:
    LowPass(double cutoffHz, int sampleRate);

    // Filters the samples of one channel in place, from a silent start.
    void Process(std::span<float> samples);

private:
    double m_b0, m_b1, m_b2, m_a1, m_a2;
};

} // namespace Quillory::ContentMedia
