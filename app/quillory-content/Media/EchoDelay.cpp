#include "Media/EchoDelay.h"

#include "Media/StereoEffect.h"

#include <algorithm>
#include <cmath>

namespace Quillory::ContentMedia {

EchoDelay::EchoDelay(int sampleRate, double delaySeconds, float feedback)
    : m_left(std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * sampleRate)), 0.0f),
      m_right(m_left.size(), 0.0f), m_feedback(std::clamp(feedback, 0.0f, 0.9f)) {
    // Repeats until they have fallen by about 100 dB; each round trip passes both sides.
    const double repeats = m_feedback > 0 ? std::log(1e-5) / std::log(m_feedback) : 1.0;
    m_tailFrames = static_cast<std::size_t>((repeats + 1) * 2 * m_left.size());
}

void EchoDelay::ProcessFrame(float inLeft, float inRight, float& outLeft, float& outRight) {
    outLeft = m_left[m_position];
    outRight = m_right[m_position];
    // A gentle low-pass on the way back darkens every repeat a little more.
    m_filtered += 0.45f * (outRight - m_filtered);
    m_left[m_position] = 0.5f * (inLeft + inRight) + m_filtered * m_feedback;
    m_right[m_position] = outLeft * m_feedback;
    if (++m_position == m_left.size()) {
        m_position = 0;
    }
}

void EchoDelay::Process(const StereoMix& input, StereoMix& output, float wet) {
    ApplyStereoEffect(*this, input, output, wet, m_tailFrames);
}

} // namespace Quillory::ContentMedia
