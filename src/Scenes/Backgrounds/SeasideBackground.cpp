/*
 * Paints the seaside from back to front into the still scenery layer: sky, sun, clouds, island,
 * sea, glints, waves and shore. Later shapes cover earlier ones, so the order of the calls decides
 * what shows. Nothing goes into the effects layer.
 */
#include "Scenes/Backgrounds/BackgroundScenes.h"
#include "Scenes/Backgrounds/SceneryKit.h"

namespace Halvane::Quillory::BackgroundScenes {

using Engine::Color;
using namespace Scenery;

BackgroundObject* Seaside(Engine::Object* parent) {
    SceneRoot scene = Scene(parent, "Seaside");
    Engine::Object* s = scene.scenery;
    Sky(s, {{0, Color::FromHex(0xFFE6CF)},
            {0.36f, Color::FromHex(0xFFEBD6)},
            {1, Color::FromHex(0x9CD6EE)}});
    Glow(s, "Sun glow", {0.3f, 0.43f}, 210, Color::FromHex(0xFFE4B0).WithAlpha(0.8f));
    Disc(s, "Sun", {0.3f, 0.43f}, 60, Color::FromHex(0xFFF1D2));
    Cloud(s, {0.74f, 0.78f}, 190, Color::FromHex(0xFFFFFF));
    Cloud(s, {0.2f, 0.68f}, 130, Color::FromHex(0xFBFDFF));
    // The island rises from the horizon: a hump where the wave tops the baseline.
    Hills(s, "Island", 0.41f, {{0.9f, 0.55f, 0.854f}}, Color::FromHex(0x8FBFB4),
          Color::FromHex(0x86B5AA), -0.55f, 0.355f);
    // The sea's top at 0.36 overlaps the island's bottom at 0.355, so no sky shows between them.
    Hills(s, "Sea", 0.36f, {}, Color::FromHex(0x86CBD9), Color::FromHex(0x4FA2BA), 1);
    // The sun's reflection narrows on its way down: i = 0 is at (0.28, 0.335) and 150 wide, i = 4
    // at (0.28, 0.195) and 62 wide.
    for (int i = 0; i < 5; ++i)
        Pill(s, "Glint", {0.3f + 0.02f * float(i % 2 ? 1 : -1), 0.335f - 0.035f * float(i)},
             {150 - 22 * float(i), 8}, 4, Color::FromHex(0xFFF4DC).WithAlpha(0.7f));
    for (int i = 0; i < 7; ++i)
        Pill(s, "Wave", Scatter(i + 3, {0.08f, 0.17f}, {0.92f, 0.32f}), {70, 6}, 3,
             Color::FromHex(0xD7F1F6).WithAlpha(0.6f));
    Hills(s, "Shore", 0.15f, {{0.22f, 0.8f, 0.1f}, {0.05f, 2.5f, 0.4f}}, Color::FromHex(0xF7E2B8),
          Color::FromHex(0xECCB95), 0.55f);
    return scene.background;
}

} // namespace Halvane::Quillory::BackgroundScenes
