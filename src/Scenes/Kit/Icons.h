#pragma once
// The icons of the round buttons, built from rounded shapes in the primary text colour. Each
// fills a square face of the given side (a round button's FaceOf).
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"

namespace Halvane::Quillory::Icons {

void Home(Engine::Object* face, float side);
// Back to where the player came from: an arrow pointing left.
void Back(Engine::Object* face, float side);
// Save to the gallery: an arrow down into a tray, in the light colour for a coloured button.
void Download(Engine::Object* face, float side);
// The score: an eight-pointed star in the coin's gold.
void Star(Engine::Object* face, float side);
// Watch a video: a play triangle in a screen, in the light colour for a coloured button.
void Video(Engine::Object* face, float side);
void Gear(Engine::Object* face, float side);
// Backgrounds: a framed picture of a hill under the sun.
void Picture(Engine::Object* face, float side);
// Leaderboard: a podium of three steps.
void Podium(Engine::Object* face, float side);
// Coin store: a coin with a plus.
void CoinPlus(Engine::Object* face, float side);
void Cross(Engine::Object* face, float side);
// Music: two joined notes.
void Note(Engine::Object* face, float side);
// A locked thing: a padlock.
void Padlock(Engine::Object* face, float side);
// The chosen one: a tick, in the light colour for a coloured badge.
void Tick(Engine::Object* face, float side);
// The four hints: a letter on a coloured dot, a word's capsule, wind strokes blowing a letter
// away, a turning arrow.
void LetterHint(Engine::Object* face, float side);
void WordHint(Engine::Object* face, float side);
void WindHint(Engine::Object* face, float side);
void RotateHint(Engine::Object* face, float side);

} // namespace Halvane::Quillory::Icons
