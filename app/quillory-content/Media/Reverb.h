#pragma once
// A stereo room reverb made of parallel damped comb filters and serial all-pass filters: a
// soft, diffuse tail for pads and bells.
#include "Media/StereoMix.h"

#include <cstddef>
#include <vector>

namespace Quillory::ContentMedia {

class Reverb {
public:
    // roomSize 0..1 sets the decay time, damping 0..1 how fast the highs die.
    Reverb(int sampleRate, float roomSize, float damping);

    // Adds the reverberated input, scaled by wet, to output.
    void Process(const StereoMix& input, StereoMix& output, float wet);

    void ProcessFrame(float inLeft, float inRight, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t position = 0;
        float filtered = 0.0f;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t position = 0;
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
        float Process(float input, float feedback, float damping);
    };

    Channel m_left;
    Channel m_right;
    float m_feedback;
    float m_damping;
    std::size_t m_tailFrames;
};

} // namespace Quillory::ContentMedia
