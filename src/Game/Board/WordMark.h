#pragma once
// The marks that tell found words apart without their colours, shown while the safe word
// colours are on (AccessibilityOptions): word i of a level carries mark i (of k_count, in turn)
// at the end of its line, after it in the quotation and on its hint dot. Each mark is a small
// badge picture, an inline sprite named SpriteName(i); the scene layer paints and registers
// them (WordMarkPictures).
#include "Engine/Render/Sprite.h"

#include <memory>
#include <string>

namespace Halvane::Quillory::WordMark {

inline constexpr int k_count = 8; // a shipped level holds at most 7 words

std::string SpriteName(int wordIndex);
// None when the pictures are not registered (or the index is negative).
std::shared_ptr<Engine::Sprite> Picture(int wordIndex);
// Whether found words show their marks now.
bool Shown();

} // namespace Halvane::Quillory::WordMark
