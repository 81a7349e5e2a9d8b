#pragma once
// Runs a frame-by-frame effect over a mix and adds its wet output to another mix. On a looping
// mix the effect first hears the loop's last seconds, so its state at the first frame is the
// state it will have after the last one, and its tail rings across the seam.
#include "Media/StereoMix.h"

#include <algorithm>
#include <cstddef>

namespace Quillory::ContentMedia {

// Effect: void ProcessFrame(float inLeft, float inRight, float& outLeft, float& outRight).
template <class Effect>
void ApplyStereoEffect(Effect& effect, const StereoMix& input, StereoMix& output, float wet,
                       std::size_t tailFrames) {
    const auto left = input.Left();
    const auto right = input.Right();
    const std::size_t frames = input.FrameCount();
    float outLeft = 0.0f;
    float outRight = 0.0f;
    if (input.Looping()) {
        for (std::size_t i = frames - std::min(tailFrames, frames); i < frames; ++i) {
            effect.ProcessFrame(left[i], right[i], outLeft, outRight);
        }
    }
    const auto outputLeft = output.Left();
    const auto outputRight = output.Right();
    const std::size_t count = std::min(frames, output.FrameCount());
    for (std::size_t i = 0; i < count; ++i) {
        effect.ProcessFrame(left[i], right[i], outLeft, outRight);
        outputLeft[i] += wet * outLeft;
        outputRight[i] += wet * outRight;
    }
}

} // namespace Quillory::ContentMedia
