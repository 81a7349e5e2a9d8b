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

// Loudest sample of every effect (about -2 dBFS), leaving room for the mixer.
inline constexpr float k_soundEffectPeak = 0.8f;

// A mono clip at 44.1 kHz that starts and ends at zero and peaks at k_soundEffectPeak.
AudioClip SynthesizeSoundEffect(SoundEffect effect);

} // namespace Quillory::ContentMedia
