#include "Media/ToneFilter.h"

#include <cmath>
#include <numbers>

namespace Quillory::ContentMedia {

LowPass::LowPass(double cutoffHz, int sampleRate) {
    // The bilinear transform of the analogue prototype with Q = 1/sqrt(2): flat below the
    // cutoff, 3 dB down at it, falling 12 dB an octave above.
    const double w = 2.0 * std::numbers::pi * cutoffHz / sampleRate;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double cosW = std::cos(w);
    const double a0 = 1.0 + alpha;
    m_b0 = (1.0 - cosW) / 2.0 / a0;
    m_b1 = (1.0 - cosW) / a0;
    m_b2 = m_b0;
    m_a1 = -2.0 * cosW / a0;
    m_a2 = (1.0 - alpha) / a0;
}

void LowPass::Process(std::span<float> samples) {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (float& sample : samples) {
        const double x = sample;
        const double y = m_b0 * x + m_b1 * x1 + m_b2 * x2 - m_a1 * y1 - m_a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        sample = static_cast<float>(y);
    }
}

} // namespace Quillory::ContentMedia
