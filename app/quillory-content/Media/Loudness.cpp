/*
 * Feeds a whole clip to one libebur128 meter, reads back its integrated loudness and true peak,
 * and turns the two readings into a single gain. Normalizing measures first and then scales the
 * caller's samples in place, so the balance within the clip is unchanged. A reading that cannot be
 * had stays at minus infinity, which normalizing takes as a reason to leave the clip alone.
 */
#include "Media/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Quillory::ContentMedia {

namespace {

constexpr double k_gatingBlockSeconds = 0.4;

struct MeterDeleter {
    // ebur128_destroy takes the address of the pointer so it can null it; here that is only the
    // parameter's copy.
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

double GainDb(double linear) {
    return 20.0 * std::log10(linear);
}

} // namespace

Loudness MeasureLoudness(const AudioClip& clip) {
    if (clip.channels <= 0 || clip.sampleRate <= 0) {
        throw std::runtime_error("the loudness meter needs a clip with channels and a rate");
    }
    std::unique_ptr<ebur128_state, MeterDeleter> meter(ebur128_init(
        static_cast<unsigned>(clip.channels), static_cast<unsigned long>(clip.sampleRate),
        EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK));
    if (!meter) {
        throw std::runtime_error("the loudness meter could not be set up");
    }
    // Without the dual-mono flag, a mono clip would read about 3 dB lower than the same signal on
    // two channels.
    if (clip.channels == 1 &&
        ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO) != EBUR128_SUCCESS) {
        throw std::runtime_error("the loudness meter does not take a dual-mono channel");
    }
    const std::size_t blockFrames =
        static_cast<std::size_t>(std::ceil(k_gatingBlockSeconds * clip.sampleRate));
    ebur128_add_frames_float(meter.get(), clip.samples.data(), clip.FrameCount());
    // The meter yields no loudness until one full block has arrived. A 0.1 s tone gets 0.3 s of
    // silence, so its energy is spread over four times its length and it reads about 6 dB lower.
    if (clip.FrameCount() < blockFrames) {
        const std::vector<float> silence((blockFrames - clip.FrameCount()) * clip.channels, 0.0f);
        ebur128_add_frames_float(meter.get(), silence.data(), blockFrames - clip.FrameCount());
    }
    Loudness loudness{-std::numeric_limits<double>::infinity(),
                      -std::numeric_limits<double>::infinity()};
    double integrated = 0.0;
    if (ebur128_loudness_global(meter.get(), &integrated) == EBUR128_SUCCESS) {
        loudness.integratedLufs = integrated;
    }
    double peak = 0.0;
    for (int channel = 0; channel < clip.channels; ++channel) {
        double channelPeak = 0.0;
        if (ebur128_true_peak(meter.get(), static_cast<unsigned>(channel), &channelPeak) ==
            EBUR128_SUCCESS) {
            peak = std::max(peak, channelPeak);
        }
    }
    // Guards the logarithm: a zero peak keeps the minus infinity set above.
    if (peak > 0.0) {
        loudness.truePeakDbtp = GainDb(peak);
    }
    return loudness;
}

double NormalizeLoudness(AudioClip& clip, double targetLufs, double ceilingDbtp) {
    const Loudness loudness = MeasureLoudness(clip);
    if (!std::isfinite(loudness.integratedLufs) || !std::isfinite(loudness.truePeakDbtp)) {
        return 0.0;
    }
    // The smaller gain wins. With a target of -16, a loudness of -20, a ceiling of -1 and a peak
    // of -3, the choice is between +4 and +2 dB, so +2 is applied.
    const double gainDb =
        std::min(targetLufs - loudness.integratedLufs, ceilingDbtp - loudness.truePeakDbtp);
    const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& sample : clip.samples) {
        sample *= gain;
    }
    return gainDb;
}

} // namespace Quillory::ContentMedia
