#pragma once
// The game's two scenes: the loading scene, which the game starts with, and the game scene it
// loads, whose views and popups make the whole game.
namespace Engine {
class SceneManager;
}

namespace Halvane::Quillory::GameScenes {

inline constexpr const char* k_loadingScene = "Loading";
inline constexpr const char* k_gameScene = "Game";

// Registers both scenes with the scene manager.
void Register(Engine::SceneManager& scenes);

void BuildLoadingScene();
void BuildGameScene();

} // namespace Halvane::Quillory::GameScenes
