/*
 * Builds the night scene: sky, faint stars, moon and hills in the still layer, twinkling stars in
 * the effects layer above it. The order of the calls is the painting order, so the hills must come
 * after the moon and the far stars to stand in front of them.
 */
#include "Scenes/Backgrounds/BackgroundScenes.h"
#include "Scenes/Backgrounds/SceneryKit.h"

namespace Halvane::Quillory::BackgroundScenes {

using Engine::Color;
using namespace Scenery;

BackgroundObject* Dusk(Engine::Object* parent) {
    SceneRoot scene = Scene(parent, "Dusk");
    Engine::Object* s = scene.scenery;
    Sky(s, {{0, Color::FromHex(0xF3B9A6)},
            {0.3f, Color::FromHex(0xCB8FA8)},
            {0.62f, Color::FromHex(0x6E609F)},
            {1, Color::FromHex(0x313774)}});
    // Faint stars that stay still, under the twinkling ones.
    for (int i = 0; i < 36; ++i)
        Disc(s, "Far star", Scatter(i, {0.03f, 0.5f}, {0.97f, 0.99f}), 2.0f + float(i % 3) * 0.6f,
             Color::FromHex(0xFFFFFF).WithAlpha(0.35f + 0.1f * float(i % 4)));
    // A reach of 150 gives full strength out to 50 units, which the moon's radius of 54 hides, so
    // just the fading halo shows around it.
    Glow(s, "Moon glow", {0.72f, 0.8f}, 150, Color::FromHex(0xFFF0D8).WithAlpha(0.5f));
    Disc(s, "Moon", {0.72f, 0.8f}, 54, Color::FromHex(0xFFF5E0));
    Disc(s, "Moon sea", {0.705f, 0.806f}, 12, Color::FromHex(0xF3E6CF));
    Disc(s, "Moon sea", {0.735f, 0.79f}, 8, Color::FromHex(0xF3E6CF));
    Hills(s, "Far hills", 0.25f, {{0.14f, 1.1f, 0.7f}, {0.05f, 3.3f, 0.1f}},
          Color::FromHex(0x5E5289), Color::FromHex(0x54497D), 0.6f);
    Hills(s, "Hills", 0.16f, {{0.18f, 0.8f, 0.2f}, {0.05f, 2.6f, 0.5f}}, Color::FromHex(0x3E3C6E),
          Color::FromHex(0x33325E), 0.62f);

    // Starting the scatter at 100 gives these stars other points of the sequence than the still
    // ones, which use 0 to 35. Periods from 2.6 to 4.8 and growing phases keep them from twinkling
    // together.
    for (int i = 0; i < 22; ++i) {
        Engine::Image* star =
            Sparkle(scene.effects, "Star", Scatter(i + 100, {0.05f, 0.42f}, {0.95f, 0.97f}),
                    22 + 5 * float(i % 3), Color::FromHex(0xFFF8E8));
        star->GetObject()->AddComponent<AmbientMotion>(
            AmbientMotion::Parts{.pulseMin = 0.2f,
                                 .pulseMax = 1,
                                 .pulsePeriod = 2.6f + float(i % 5) * 0.55f,
                                 .phase = float(i) * 0.37f});
        AddEffect(scene, star->GetObject());
    }
    return scene.background;
}

} // namespace Halvane::Quillory::BackgroundScenes
