/*
 * Measures and reshapes interleaved float samples in place. Lengths are counted in frames, one
 * sample per channel, while the level functions look at the samples of all channels together, so
 * normalising keeps the balance between channels.
 */
#include "Media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillory::ContentMedia {

std::size_t AudioClip::FrameCount() const {
    // Division drops an incomplete last frame: 5 samples in 2 channels make 2 frames.
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
}

double AudioClip::DurationSeconds() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float AudioClip::Rms() const {
    if (samples.empty()) {
        return 0.0f;
    }
    // Summed in double, as a long clip adds many small squares to a large total. Samples 0.6 and
    // -0.8 give sqrt(1.0 / 2), about 0.707.
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void AudioClip::NormalizePeak(float peak) {
    const float current = Peak();
    // Silence has no gain that could raise it, and would divide by zero below.
    if (current <= 0.0f) {
        return;
    }
    const float gain = peak / current;
    for (float& sample : samples) {
        sample *= gain;
    }
}

void AudioClip::FadeEdges(double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t frames = FrameCount();
    if (frames == 0) {
        return;
    }
    const auto fade = [&](std::size_t length, bool atStart) {
        // At least one frame, so that a fade of 0 seconds still zeroes the edge; at most the whole
        // clip. Fades that overlap multiply.
        length = std::clamp<std::size_t>(length, 1, frames);
        for (std::size_t i = 0; i < length; ++i) {
            // Gain 0 on the outermost frame, rising smoothly to 1 inwards.
            const double x = static_cast<double>(i) / static_cast<double>(length);
            // For a length of 4 the gains are 0, 0.146, 0.5 and 0.854; the next frame inwards
            // keeps its full level.
            const float gain = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
            const std::size_t frame = atStart ? i : frames - 1 - i;
            for (int c = 0; c < channels; ++c) {
                samples[frame * channels + c] *= gain;
            }
        }
    };
    fade(static_cast<std::size_t>(fadeInSeconds * sampleRate), true);
    fade(static_cast<std::size_t>(fadeOutSeconds * sampleRate), false);
}

} // namespace Quillory::ContentMedia
