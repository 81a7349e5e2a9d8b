#pragma once
// The loading scene: the logo, a random quotation on a card, the slim loading bar and the
// version, over the default background.
#include "Game/Startup/GameLoader.h"

#include <string>

namespace Halvane::Quillory {

class LoadingSceneTemplate {
public:
    // Builds the scene's canvas; the loader then loads gameScene.
    static GameLoader* Create(const std::string& gameScene);
};

} // namespace Halvane::Quillory
