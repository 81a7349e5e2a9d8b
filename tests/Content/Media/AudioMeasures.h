#pragma once
// Measures for judging synthesised audio by number rather than by ear.
#include "Media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace AudioMeasures {

using Quillory::ContentMedia::AudioClip;

inline float Sample(const AudioClip& clip, std::size_t frame, int channel) {
    return clip.samples[frame * static_cast<std::size_t>(clip.channels) + channel];
}

// The power-weighted mean frequency of one channel, from how fast it changes per sample: a pure
// tone of f Hz gives f. Harsh hiss or aliasing pushes it up.
inline double EffectiveFrequency(const AudioClip& clip, int channel) {
    double level = 0.0;
    double change = 0.0;
    for (std::size_t i = 1; i < clip.FrameCount(); ++i) {
        const double now = Sample(clip, i, channel);
        const double before = Sample(clip, i - 1, channel);
        level += now * now;
        change += (now - before) * (now - before);
    }
    return clip.sampleRate / (2.0 * std::numbers::pi) * std::sqrt(change / level);
}

struct Seam {
    double jump;  // from the last frame back to the first
    double local; // the larger of the steps right before and right after the seam
};

inline Seam LoopSeam(const AudioClip& clip, int channel) {
    const std::size_t last = clip.FrameCount() - 1;
    const double first = Sample(clip, 0, channel);
    const double end = Sample(clip, last, channel);
    return {std::abs(first - end), std::max(std::abs(Sample(clip, 1, channel) - first),
                                            std::abs(end - Sample(clip, last - 1, channel)))};
}

} // namespace AudioMeasures
