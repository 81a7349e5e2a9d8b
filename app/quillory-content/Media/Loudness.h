#pragma once
// Loudness as the EBU R128 / ITU-R BS.1770 meter of libebur128 measures it, and normalisation
// to a target loudness under a true-peak ceiling.
#include "Media/AudioClip.h"

namespace Quillory::ContentMedia {

struct Loudness {
    double integratedLufs; // gated integrated loudness
    double truePeakDbtp;   // the largest inter-sample peak, in dB of full scale
};

// A mono clip counts as played on both speakers (dual mono), so that mono effects and stereo
// music are on one scale. A clip shorter than one 400 ms gating block is measured as that
// block, with silence after it: a short tick is heard as softer than a held tone of the same
// level, and so it is measured. Silence measures -inf LUFS. Throws std::runtime_error when the
// meter cannot be set up for the clip.
Loudness MeasureLoudness(const AudioClip& clip);

// Scales the clip to targetLufs, or less where the true peak would pass ceilingDbtp. Returns
// the gain applied, in dB. Silence stays silent.
double NormalizeLoudness(AudioClip& clip, double targetLufs, double ceilingDbtp);

} // namespace Quillory::ContentMedia
