#pragma once
// The backgrounds the game offers and the manager that shows them.
#include "Game/Backgrounds/Background.h"
#include "Game/Backgrounds/BackgroundManager.h"

#include <vector>

namespace Halvane::Quillory::BackgroundCatalogue {

// In the order the list shows them; the first ("bg_def") is free.
std::vector<Background> Create();

// The background canvas is drawn before every other canvas.
constexpr int k_sortingOrder = -1000;

// A top-level object with the background canvas and a manager of the whole catalogue.
BackgroundManager* CreateManager();

} // namespace Halvane::Quillory::BackgroundCatalogue
