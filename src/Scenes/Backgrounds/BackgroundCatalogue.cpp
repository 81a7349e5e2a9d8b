/*
 * Pairs the name of each background with the function that builds its scene, and puts a manager
 * holding these pairs on a canvas of its own. The functions are listed without being called, so
 * making the catalogue builds no scenery by itself.
 */
#include "Scenes/Backgrounds/BackgroundCatalogue.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/UI/Canvas.h"
#include "Scenes/Backgrounds/BackgroundScenes.h"

namespace Halvane::Quillory::BackgroundCatalogue {

std::vector<Background> Create() {
    return {
        {"bg_def", BackgroundScenes::Sunrise},         {"bg_meadow", BackgroundScenes::Meadow},
        {"bg_dusk", BackgroundScenes::Dusk},           {"bg_blossom", BackgroundScenes::Blossom},
        {"bg_fireflies", BackgroundScenes::Fireflies}, {"bg_seaside", BackgroundScenes::Seaside},
        {"bg_dunes", BackgroundScenes::Dunes}};
}

BackgroundManager* CreateManager() {
    Engine::ConstructionBatch batch;
    auto* root = Engine::Object::Create("Backgrounds");
    root->AddComponent<Engine::Canvas>()->sortingOrder = k_sortingOrder;
    return root->AddComponent<BackgroundManager>(Create());
}

} // namespace Halvane::Quillory::BackgroundCatalogue
