/*
 * Judges a clip from its samples, without changing it. Brightness comes from sample-to-sample
 * steps, the share of highs from windowed spectra, and the loop measures from the frames on both
 * sides of the seam. The functions keep no state between calls and do not check the channel index
 * they are given.
 */
#include "Media/AudioMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

namespace Quillory::ContentMedia {

namespace {

float Sample(const AudioClip& clip, std::size_t frame, int channel) {
    return clip.samples[frame * static_cast<std::size_t>(clip.channels) + channel];
}

// In-place iterative radix-2 transform; the size is a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    // Puts the values in bit-reversed order, which the passes below need to work in place. j
    // counts with its carry running from the top bit down: for n = 8 it goes 4, 2, 6, 1, 5, 3, 7.
    // Swapping only when i < j exchanges each pair once instead of undoing it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j |= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    // Each pass joins neighbouring transforms of half the length into one of the full length. turn
    // steps round the unit circle, and both results come from the saved even and odd, so
    // overwriting the inputs is harmless.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> turn(1.0, 0.0);
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * turn;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                turn *= step;
            }
        }
    }
}

} // namespace

double EffectiveFrequency(const AudioClip& clip, int channel) {
    double level = 0.0;
    double change = 0.0;
    for (std::size_t i = 1; i < clip.FrameCount(); ++i) {
        const double now = Sample(clip, i, channel);
        const double before = Sample(clip, i - 1, channel);
        level += now * now;
        change += (now - before) * (now - before);
    }
    // A sine of f Hz has a step-to-level ratio of 2 sin(pi f / rate), close to 2 pi f / rate while
    // f is far below the rate; scaling by rate / (2 pi) gives back f. At 44100 Hz a 1000 Hz tone
    // reads about 999. The channel must not be silent, as level is the divisor.
    return clip.sampleRate / (2.0 * std::numbers::pi) * std::sqrt(change / level);
}

double HighBandShareDb(const AudioClip& clip, double cutoffHz) {
    constexpr std::size_t size = 4096;
    constexpr std::size_t hop = size / 2;
    std::vector<double> window(size);
    for (std::size_t i = 0; i < size; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / size);
    }
    // The first bin at or above the cutoff: bins are rate / size apart, so 8000 Hz at 44100 Hz
    // gives 743.04, rounded up to 744.
    const auto firstHigh =
        static_cast<std::size_t>(std::ceil(cutoffHz * static_cast<double>(size) / clip.sampleRate));
    double high = 0.0;
    double total = 0.0;
    std::vector<std::complex<double>> values(size);
    const std::size_t frames = clip.FrameCount();
    for (int channel = 0; channel < clip.channels; ++channel) {
        // Windows overlap by half and run past the end into silence, so every frame counts.
        for (std::size_t start = 0; start < frames; start += hop) {
            for (std::size_t i = 0; i < size; ++i) {
                const std::size_t frame = start + i;
                values[i] = frame < frames ? window[i] * Sample(clip, frame, channel) : 0.0;
            }
            Transform(values);
            // Bin 0 is left out because a constant offset is no sound. The bins above size / 2
            // mirror the lower ones for real input and would add nothing new.
            for (std::size_t k = 1; k <= size / 2; ++k) {
                const double power = std::norm(values[k]);
                total += power;
                if (k >= firstHigh) {
                    high += power;
                }
            }
        }
    }
    if (total <= 0.0) {
        return -std::numeric_limits<double>::infinity();
    }
    // The floor keeps the logarithm finite when no energy lies above the cutoff. A tenth of the
    // energy there gives -10 dB.
    return 10.0 * std::log10(std::max(high, 1e-300) / total);
}

LoopSeam MeasureLoopSeam(const AudioClip& clip, int channel) {
    // The clip needs at least two frames: the count is unsigned, so the subtractions here and
    // below would wrap round on a shorter one.
    const std::size_t last = clip.FrameCount() - 1;
    const double first = Sample(clip, 0, channel);
    const double end = Sample(clip, last, channel);
    return {std::abs(first - end), std::max(std::abs(Sample(clip, 1, channel) - first),
                                            std::abs(end - Sample(clip, last - 1, channel)))};
}

double SeamClickRatio(const AudioClip& clip) {
    constexpr std::size_t window = 128;
    const std::size_t frames = clip.FrameCount();
    // Energy of the second difference over `window` frames from start, reading round the loop.
    const auto energy = [&](std::size_t start) {
        double sum = 0.0;
        for (int channel = 0; channel < clip.channels; ++channel) {
            for (std::size_t i = 0; i < window; ++i) {
                const std::size_t at = start + i;
                // Adding frames before taking 1 away keeps the unsigned index from wrapping below
                // zero at frame 0, whose predecessor is the last frame.
                const double before = Sample(clip, (at + frames - 1) % frames, channel);
                const double now = Sample(clip, at % frames, channel);
                const double after = Sample(clip, (at + 1) % frames, channel);
                const double bend = after - 2.0 * now + before;
                sum += bend * bend;
            }
        }
        return sum;
    };
    std::vector<double> elsewhere;
    // Starts one window in and stops short of the end, so that no stretch touches the frames
    // measured as the seam. Clips of 384 frames or fewer yield no stretch and return 0.
    for (std::size_t start = window; start + 2 * window < frames; start += window) {
        elsewhere.push_back(energy(start));
    }
    if (elsewhere.empty()) {
        return 0.0;
    }
    // With 342 stretches this is index 307. nth_element puts the right value there without a full
    // sort; the iterator stays valid because the vector does not grow.
    const auto typical = elsewhere.begin() + static_cast<std::ptrdiff_t>(elsewhere.size() * 9 / 10);
    std::nth_element(elsewhere.begin(), typical, elsewhere.end());
    // Centred on the seam: the last 64 frames, then the first 64.
    const double seam = energy(frames - window / 2);
    return *typical > 0.0 ? seam / *typical
                          : (seam > 0.0 ? std::numeric_limits<double>::infinity() : 0.0);
}

} // namespace Quillory::ContentMedia
