#pragma once
// The background view: a card with the title and the grid of background cells, and the round
// button back.
#include "Engine/Core/Object.h"
#include "Game/Backgrounds/BackgroundSelector.h"
#include "Game/Backgrounds/BackgroundView.h"

namespace Halvane::Quillory {

class BackgroundViewTemplate {
public:
    static BackgroundView* Create(Engine::Object* parent);
    // One cell, as the list makes them: the thumbnail in a frame, the selection's border and
    // tick, the padlock and price of a locked one.
    static BackgroundSelector* CreateCell(Engine::Object* parent);

    static constexpr Engine::Vector2 k_cellSize{264, 470};
};

} // namespace Halvane::Quillory
