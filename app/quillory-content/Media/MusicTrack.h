#pragma once
// The background music, composed and played by code: gentle loops of pads, arpeggios and bells,
// each in its own key, tempo and metre. The game loads every clip of "Background Music".
#include "Media/AudioClip.h"

#include <string_view>

namespace Quillory::ContentMedia {

int MusicTrackCount();

// File base name of a track, e.g. "MorningMeadow"; index in [0, MusicTrackCount()).
std::string_view MusicTrackName(int index);

// Loudest sample of every track (about -3 dBFS), leaving room for the encoder's overshoot.
inline constexpr float k_musicPeak = 0.7f;

// A stereo 44.1 kHz loop of a whole number of bars, 60 to 120 seconds long, whose last frame
// runs on into its first: notes and echoes that ring past the end sound under its start.
// Throws std::out_of_range for an index outside the track list.
AudioClip SynthesizeMusicTrack(int index);

} // namespace Quillory::ContentMedia
