#pragma once
// The row of the four hint buttons in the puzzle view's place for them (letter, word, wind,
// rotate): round buttons with their icon and a price chip (or a free chip) at the bottom, laid
// out in the middle of the row so that the buttons a player has come to stay together. The
// tutorial manager goes with them (its pointers go in the view's tutorial layer), and so does
// the nudge that makes the word hint jump when the player seems stuck.
//
//   HintButtonsTemplate::Create(gameplaceView);   // once, when the game scene is built
#include "Game/Tutorial/TutorialManager.h"

namespace Halvane::Quillory {

class GameplaceView;

class HintButtonsTemplate {
public:
    static constexpr float k_diameter = 116;
    // A button's slot (the button with its chip under it), and the room between two slots.
    static constexpr float k_slotWidth = 120, k_spacing = 40;
    // The row with every button shown: what lies beside it keeps clear of this width, centred.
    static constexpr float k_fullRowWidth = 4 * k_slotWidth + 3 * k_spacing;

    static TutorialManager* Create(GameplaceView* view);
};

} // namespace Halvane::Quillory
