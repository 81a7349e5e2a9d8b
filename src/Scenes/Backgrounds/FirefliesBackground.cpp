/*
 * Builds the evening fields with their wandering lights. Three bands of hills, each lower and
 * darker than the one before, are painted from back to front into the still layer; the fireflies
 * are glows in the effects layer, each with its own motion and registered with the background.
 */
#include "Scenes/Backgrounds/BackgroundScenes.h"
#include "Scenes/Backgrounds/SceneryKit.h"

namespace Halvane::Quillory::BackgroundScenes {

using Engine::Color;
using namespace Scenery;

BackgroundObject* Fireflies(Engine::Object* parent) {
    SceneRoot scene = Scene(parent, "Fireflies");
    Engine::Object* s = scene.scenery;
    Sky(s, {{0.1f, Color::FromHex(0xF3CB8E)},
            {0.3f, Color::FromHex(0x96B395)},
            {0.62f, Color::FromHex(0x42727A)},
            {1, Color::FromHex(0x23435D)}});
    // Painted before the fields, so that they cover its lower part and the light seems to come
    // from behind them.
    Glow(s, "Evening light", {0.5f, 0.2f}, 420, Color::FromHex(0xFFE2A6).WithAlpha(0.45f));
    Hills(s, "Far fields", 0.31f, {{0.12f, 1.4f, 0.6f}, {0.04f, 3.6f, 0.2f}},
          Color::FromHex(0x467566), Color::FromHex(0x3D6A5B), 0.62f);
    Hills(s, "Fields", 0.21f, {{0.16f, 0.9f, 0.1f}, {0.05f, 2.8f, 0.7f}}, Color::FromHex(0x30594A),
          Color::FromHex(0x294C3F), 0.6f);
    Hills(s, "Grass", 0.1f, {{0.1f, 1.6f, 0.4f}, {0.04f, 5.2f, 0.1f}}, Color::FromHex(0x21402F),
          Color::FromHex(0x1C3628), 0.7f);

    for (int i = 0; i < 16; ++i) {
        Engine::Image* firefly =
            Glow(scene.effects, "Firefly", Scatter(i + 7, {0.06f, 0.06f}, {0.94f, 0.46f}), 15,
                 Color::FromHex(0xFFF2A0));
        // Firefly 5, for example, sways by {40, 34} with a period of 7 and pulses with a period of
        // 2.8. The differing remainders keep neighbours out of step.
        firefly->GetObject()->AddComponent<AmbientMotion>(
            AmbientMotion::Parts{.sway = {34 + float(i % 4) * 6, 22 + float(i % 3) * 6},
                                 .swayPeriod = 7 + float(i % 5),
                                 .pulseMin = 0.15f,
                                 .pulseMax = 1,
                                 .pulsePeriod = 2.2f + float(i % 4) * 0.6f,
                                 .phase = float(i) * 0.41f});
        AddEffect(scene, firefly->GetObject());
    }
    return scene.background;
}

} // namespace Halvane::Quillory::BackgroundScenes
