/*
 * Turns stereo input into a decaying tail. A frame is summed to mono, scaled down and sent through
 * two channels, which run eight combs in parallel and then four all-passes in series. The
 * constructor sizes the delay lines for the sample rate and works out the tail length that Process
 * hands to ApplyStereoEffect. The delay lines keep their contents between calls, so a second
 * Process call starts with what is left of the first.
 */
#include "Media/Reverb.h"

#include "Media/StereoEffect.h"

#include <array>
#include <cmath>

namespace Quillory::ContentMedia {

namespace {

// Mutually prime delay lengths (frames at 44.1 kHz) that keep the echoes from lining up.
constexpr std::array<int, 8> k_combFrames = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> k_allPassFrames = {556, 441, 341, 225};
// The right channel's lines are a little longer, which widens the image.
constexpr int k_stereoSpread = 23;
// A comb gains up to 1 / (1 - feedback): at 0.84 that is 6.25, or 50 for eight, which this brings
// to 0.75.
constexpr float k_inputGain = 0.015f;

// At least one frame, because the processing loops read the buffer before they test its length.
std::size_t Scaled(int frames, int sampleRate) {
    return static_cast<std::size_t>(std::max(1L, std::lround(frames * (sampleRate / 44100.0))));
}

} // namespace

Reverb::Reverb(int sampleRate, float roomSize, float damping)
    : m_feedback(0.7f + 0.28f * roomSize), m_damping(0.4f * damping) {
    for (int side = 0; side < 2; ++side) {
        Channel& channel = side == 0 ? m_left : m_right;
        for (int frames : k_combFrames) {
            channel.combs.push_back(
                {std::vector<float>(Scaled(frames + side * k_stereoSpread, sampleRate), 0.0f)});
        }
        for (int frames : k_allPassFrames) {
            channel.allPasses.push_back(
                {std::vector<float>(Scaled(frames + side * k_stereoSpread, sampleRate), 0.0f)});
        }
    }
    // Time for the tail to fall by about 100 dB: the combs lose (1 - feedback) per round trip.
    const double roundTrips = std::log(1e-5) / std::log(static_cast<double>(m_feedback));
    // Feedback 0.84 takes about 66 round trips, which at 1617 frames is some 2.4 seconds at 44.1
    // kHz.
    m_tailFrames = static_cast<std::size_t>(roundTrips * Scaled(k_combFrames.back(), sampleRate));
}

float Reverb::Channel::Process(float input, float feedback, float damping) {
    float sum = 0.0f;
    for (Comb& comb : combs) {
        const float out = comb.buffer[comb.position];
        // A one-pole low-pass inside the loop, so highs lose more on each round trip than lows.
        comb.filtered = out * (1.0f - damping) + comb.filtered * damping;
        comb.buffer[comb.position] = input + comb.filtered * feedback;
        if (++comb.position == comb.buffer.size()) {
            comb.position = 0;
        }
        sum += out;
    }
    for (AllPass& allPass : allPasses) {
        const float delayed = allPass.buffer[allPass.position];
        allPass.buffer[allPass.position] = sum + delayed * 0.5f;
        if (++allPass.position == allPass.buffer.size()) {
            allPass.position = 0;
        }
        sum = delayed - sum;
    }
    return sum;
}

void Reverb::ProcessFrame(float inLeft, float inRight, float& outLeft, float& outRight) {
    const float input = (inLeft + inRight) * k_inputGain;
    outLeft = m_left.Process(input, m_feedback, m_damping);
    outRight = m_right.Process(input, m_feedback, m_damping);
}

void Reverb::Process(const StereoMix& input, StereoMix& output, float wet) {
    ApplyStereoEffect(*this, input, output, wet, m_tailFrames);
}

} // namespace Quillory::ContentMedia
