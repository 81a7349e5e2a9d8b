#pragma once
// The game's sound effects, synthesised: short, soft, mono clips that the game loads as
// "Sounds/" + name.
#include "Media/AudioClip.h"

#include <span>
#include <string_view>

namespace Quillory::ContentMedia {

enum class SoundEffect { ButtonClick, CollectCoin, Hint, CorrectWord, Victory, Wind, Note };

// Every effect the game plays, in the game's own order.
std::span<const SoundEffect> AllSoundEffects();

// The resource name of the effect, e.g. "ButtonClick".
std::string_view SoundEffectName(SoundEffect effect);

// Every effect is as loud as the others on the loudness meter (see Loudness.h), a little above
// the music, with its true peak at least 1 dB below full scale, and nothing much above
// k_soundEffectTopHz.
inline constexpr double k_soundEffectLoudnessLufs = -16.0;
inline constexpr double k_soundEffectCeilingDbtp = -1.0;
inline constexpr double k_soundEffectTopHz = 9000.0;

// A mono clip at 44.1 kHz that starts and ends at zero.
AudioClip SynthesizeSoundEffect(SoundEffect effect);

} // namespace Quillory::ContentMedia
