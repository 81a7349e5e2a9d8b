/*
 * Sums mono notes and whole mixes into two float buffers of equal length that start silent. Add
 * turns gain and pan into one factor per channel, then adds the note in runs, wrapped if the mix
 * loops and cropped if not. Nothing limits the sum, so values may pass 1.
 */
#include "Media/StereoMix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillory::ContentMedia {

StereoMix::StereoMix(std::size_t frames, bool looping)
    : m_left(frames, 0.0f), m_right(frames, 0.0f), m_looping(looping) {}

void StereoMix::Add(std::ptrdiff_t startFrame, std::span<const float> mono, float gain, float pan) {
    const std::size_t frames = FrameCount();
    if (frames == 0 || mono.empty()) {
        return;
    }
    // Pan becomes an angle from 0 to 90 degrees, so the squares of both factors sum to gain
    // squared: pan 0 gives about 0.707 a side.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    const auto addRun = [&](std::size_t to, std::size_t from, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            m_left[to + i] += left * mono[from + i];
            m_right[to + i] += right * mono[from + i];
        }
    };
    if (m_looping) {
        const auto length = static_cast<std::ptrdiff_t>(frames);
        // % keeps the sign of its left operand, hence the second step: start -3 in a loop of 10
        // gives -3, then 7.
        std::size_t to = static_cast<std::size_t>(((startFrame % length) + length) % length);
        std::size_t from = 0;
        // A note longer than the loop goes round again and adds onto itself.
        while (from < mono.size()) {
            const std::size_t count = std::min(mono.size() - from, frames - to);
            addRun(to, from, count);
            from += count;
            to = 0;
        }
        return;
    }
    // A negative start skips the note's head: -5 puts sample 5 at frame 0.
    std::size_t from = startFrame < 0 ? static_cast<std::size_t>(-startFrame) : 0;
    const std::size_t to = startFrame < 0 ? 0 : static_cast<std::size_t>(startFrame);
    if (from >= mono.size() || to >= frames) {
        return;
    }
    addRun(to, from, std::min(mono.size() - from, frames - to));
}

void StereoMix::AddMix(const StereoMix& other, float gain) {
    const std::size_t count = std::min(FrameCount(), other.FrameCount());
    for (std::size_t i = 0; i < count; ++i) {
        m_left[i] += gain * other.m_left[i];
        m_right[i] += gain * other.m_right[i];
    }
}

} // namespace Quillory::ContentMedia
