#pragma once
// Measures for judging synthesised audio by number rather than by ear: how bright it is, how
// much of it lies in the highs that small speakers turn shrill, and whether a loop clicks.
#include "Media/AudioClip.h"

namespace Quillory::ContentMedia {

// The power-weighted mean frequency of one channel, from how fast it changes per sample: a
// pure tone of f Hz gives f. Hiss or aliasing pushes it up.
double EffectiveFrequency(const AudioClip& clip, int channel);

// The energy of all channels above cutoffHz as a share of all their energy, in dB (from an
// averaged, Hann-windowed spectrum). -inf for silence.
double HighBandShareDb(const AudioClip& clip, double cutoffHz);

struct LoopSeam {
    double jump;  // from the last frame back to the first
    double local; // the larger of the steps right before and right after the seam
};

LoopSeam MeasureLoopSeam(const AudioClip& clip, int channel);

// How much the seam of a loop (its last frames running into its first) stands out in the
// highs: the energy of the second difference in a short window across the seam, over the
// same energy in the typical loud stretch of the clip (its 90th percentile). A click, being a
// sudden step, gives far more than 1; a seamless loop no more than its music does elsewhere.
double SeamClickRatio(const AudioClip& clip);

} // namespace Quillory::ContentMedia
