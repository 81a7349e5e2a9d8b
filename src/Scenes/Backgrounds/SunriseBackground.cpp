/*
 * Fills the still scenery layer with one vertical gradient, peach at the bottom and pale cream at
 * the top, and adds no effects.
 */
#include "Scenes/Backgrounds/BackgroundScenes.h"
#include "Scenes/Backgrounds/SceneryKit.h"

namespace Halvane::Quillory::BackgroundScenes {

using Engine::Color;
using namespace Scenery;

BackgroundObject* Sunrise(Engine::Object* parent) {
    SceneRoot scene = Scene(parent, "Sunrise");
    Sky(scene.scenery, {{0, Color::FromHex(0xF7B58C)}, {1, Color::FromHex(0xFFE8C7)}});
    return scene.background;
}

} // namespace Halvane::Quillory::BackgroundScenes
