/*
 * Paints a desert at low sun, wholly from still scenery with no effects. The sun comes before the
 * dunes, and the dunes run from the farthest and highest band to the nearest and lowest, so each
 * covers the foot of the one behind.
 */
#include "Scenes/Backgrounds/BackgroundScenes.h"
#include "Scenes/Backgrounds/SceneryKit.h"

namespace Halvane::Quillory::BackgroundScenes {

using Engine::Color;
using namespace Scenery;

BackgroundObject* Dunes(Engine::Object* parent) {
    SceneRoot scene = Scene(parent, "Dunes");
    Engine::Object* s = scene.scenery;
    Sky(s, {{0.25f, Color::FromHex(0xFDE5C8)},
            {0.62f, Color::FromHex(0xF3CACB)},
            {1, Color::FromHex(0xC7B5DC)}});
    // On a scene 1920 high the far dunes' band ends at 768. The sun's lower edge is at 820, clear
    // of it, but the glow reaches down to 720 and sinks behind the dunes.
    Glow(s, "Sun glow", {0.5f, 0.5f}, 240, Color::FromHex(0xFFF3DE).WithAlpha(0.6f));
    Disc(s, "Sun", {0.5f, 0.5f}, 140, Color::FromHex(0xFFF2DA));
    Hills(s, "Far dunes", 0.4f, {{0.14f, 1.1f, 0.2f}, {0.07f, 2.3f, 0.65f}},
          Color::FromHex(0xF0C495), Color::FromHex(0xE8B584), 0.55f);
    Hills(s, "Dunes", 0.29f, {{0.18f, 0.85f, 0.62f}, {0.06f, 2.1f, 0.15f}},
          Color::FromHex(0xE6A773), Color::FromHex(0xDB9865), 0.58f);
    Hills(s, "Near dunes", 0.17f, {{0.2f, 0.65f, 0.05f}, {0.05f, 1.9f, 0.5f}},
          Color::FromHex(0xD18B5A), Color::FromHex(0xC47C4D), 0.6f);
    return scene.background;
}

} // namespace Halvane::Quillory::BackgroundScenes
