#pragma once
// A soft ping-pong echo: each repeat swaps sides and loses some of its highs.
#include "Media/StereoMix.h"

#include <cstddef>
#include <vector>

namespace Quillory::ContentMedia {

class EchoDelay {
public:
    EchoDelay(int sampleRate, double delaySeconds, float feedback);

    // Adds the echoes of input, scaled by wet, to output.
    void Process(const StereoMix& input, StereoMix& output, float wet);

    void ProcessFrame(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    std::vector<float> m_left;
    std::vector<float> m_right;
    std::size_t m_position = 0;
    float m_feedback;
    float m_filtered = 0.0f;
    std::size_t m_tailFrames;
};

} // namespace Quillory::ContentMedia
