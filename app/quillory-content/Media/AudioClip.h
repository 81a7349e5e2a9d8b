#pragma once
// Floating-point audio as the synthesisers produce it and the encoders consume it.
#include <cstddef>
#include <vector>

namespace Quillory::ContentMedia {

inline constexpr int k_sampleRate = 44100;

struct AudioClip {
    int sampleRate = k_sampleRate;
    int channels = 1;
    // Interleaved by channel, nominally within [-1, 1].
    std::vector<float> samples;

    std::size_t FrameCount() const;
    double DurationSeconds() const;
    float Peak() const;
    float Rms() const;

    // Scales every sample so that the loudest one has the magnitude peak (silence stays silent).
    void NormalizePeak(float peak);
    // Raised-cosine fades at both ends; the first and the last frame become exactly zero, so
    // the clip starts and stops without a click.
    void FadeEdges(double fadeInSeconds, double fadeOutSeconds);
};

} // namespace Quillory::ContentMedia
