/*
 * Turns a word's index into the name and picture of its mark, and ties the showing of marks to the
 * safe word colours.
 */
#include "Game/Board/WordMark.h"

#include "Engine/UI/InlineSprites.h"
#include "Game/Accessibility/AccessibilityOptions.h"

namespace Halvane::Quillory::WordMark {

std::string SpriteName(int wordIndex) {
    // Adding k_count after the first remainder keeps the result from 0 to 7 for negative indexes
    // too: 9 gives 1, and -1 gives 7.
    return "wordmark" + std::to_string(((wordIndex % k_count) + k_count) % k_count);
}

std::shared_ptr<Engine::Sprite> Picture(int wordIndex) {
    return wordIndex < 0 ? nullptr : Engine::InlineSprites::Find(SpriteName(wordIndex));
}

bool Shown() {
    return AccessibilityOptions::IsOn(AccessibilityOption::SafeWordColors);
}

} // namespace Halvane::Quillory::WordMark
