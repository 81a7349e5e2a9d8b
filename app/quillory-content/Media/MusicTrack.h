#pragma once
// The background music, composed and played by code: gentle loops of pads, arpeggios and bells,
// each in its own key, tempo and metre. The game loads every clip of "Background Music".
#include "Media/AudioClip.h"

#include <string_view>

namespace Quillory::ContentMedia {

int MusicTrackCount();

// File base name of a track, e.g. "MorningMeadow"; index in [0, MusicTrackCount()).
std::string_view MusicTrackName(int index);

// Every track is as loud as the others on the loudness meter (see Loudness.h), a little below
// the sound effects, with its true peak well below full scale to leave room for the encoder.
inline constexpr double k_musicLoudnessLufs = -18.0;
inline constexpr double k_musicCeilingDbtp = -2.0;

// A stereo 44.1 kHz loop of a whole number of bars, two minutes or a little more, whose last
// frame runs on into its first: notes and echoes that ring past the end sound under its start.
// Throws std::out_of_range for an index outside the track list.
AudioClip SynthesizeMusicTrack(int index);

} // namespace Quillory::ContentMedia
