/*
 * Builds the pink hills scene and its falling petals. The sky, hills, branches and crowns go into
 * the still scenery layer from back to front, while the petals go into the effects layer and are
 * registered with the background one by one. Positions and motions are computed from loop indices,
 * so the scene comes out the same at each build.
 */
#include "Scenes/Backgrounds/BackgroundScenes.h"
#include "Scenes/Backgrounds/SceneryKit.h"

#include <array>

namespace Halvane::Quillory::BackgroundScenes {

using Engine::Color;
using namespace Scenery;

namespace {

// A blossoming crown: overlapping discs around a centre, darker ones first.
void Crown(Engine::Object* parent, Engine::Vector2 at, float size) {
    const std::array<Color, 3> shades = {Color::FromHex(0xF2A3BA), Color::FromHex(0xF6B8CA),
                                         Color::FromHex(0xF9CBD8)};
    // Nine discs share three shades, as i / 3 runs 0, 0, 0, 1, 1, 1, 2, 2, 2; a tenth disc would
    // need a fourth shade.
    for (int i = 0; i < 9; ++i) {
        Engine::Vector2 offset = Scatter(i, {-0.5f, -0.5f}, {0.5f, 0.5f});
        // Dividing by 1080 and 1920 turns canvas units into fractions of the scene: a size of 420
        // spreads the centres up to 210 units from the middle, about 0.19 across and 0.11 up.
        Disc(parent, "Blossom", {at.x + offset.x * size / 1080, at.y + offset.y * size / 1920},
             size * (0.2f + 0.03f * float(i % 3)), shades[std::size_t(i / 3)]);
    }
}

} // namespace

BackgroundObject* Blossom(Engine::Object* parent) {
    SceneRoot scene = Scene(parent, "Blossom");
    Engine::Object* s = scene.scenery;
    Sky(s, {{0, Color::FromHex(0xF9D4DE)},
            {0.34f, Color::FromHex(0xFFF0F2)},
            {1, Color::FromHex(0xF4DDEC)}});
    Hills(s, "Far hills", 0.31f, {{0.15f, 1.2f, 0.3f}, {0.05f, 2.9f, 0.1f}},
          Color::FromHex(0xF5CAD6), Color::FromHex(0xF0BACA), 0.6f);
    Hills(s, "Hills", 0.19f, {{0.2f, 0.8f, 0.75f}, {0.05f, 2.4f, 0.4f}}, Color::FromHex(0xECAABD),
          Color::FromHex(0xE398B0), 0.6f);
    Pill(s, "Branch", {0.1f, 0.9f}, {520, 16}, 8, Color::FromHex(0x9A6474), -18);
    Pill(s, "Branch", {0.93f, 0.95f}, {300, 12}, 6, Color::FromHex(0x9A6474), 24);
    Crown(s, {0.06f, 0.93f}, 420);
    Crown(s, {0.3f, 0.85f}, 260);
    Crown(s, {0.96f, 0.97f}, 300);

    const std::array<Color, 3> petals = {Color::FromHex(0xF48FB1), Color::FromHex(0xF7A8C0),
                                         Color::FromHex(0xFBC4D4)};
    for (int i = 0; i < 14; ++i) {
        Engine::Image* petal =
            Pill(scene.effects, "Petal", Scatter(i + 40, {0.04f, 0.02f}, {0.96f, 0.98f}), {30, 19},
                 9.5f, petals[std::size_t(i % 3)], float(i * 47));
        // Petal 7, for example, gets a velocity of {0, -55}, a sway of 34 with a period of 8 and a
        // spin of 36; even petals spin the other way.
        petal->GetObject()->AddComponent<AmbientMotion>(
            AmbientMotion::Parts{.velocity = {float(i % 5) * 3 - 6, -34 - float(i % 4) * 7},
                                 .sway = {26 + float(i % 3) * 8, 0},
                                 .swayPeriod = 5 + float(i % 4),
                                 .spin = (i % 2 ? 1 : -1) * (22 + float(i % 5) * 7),
                                 .phase = float(i) * 0.29f,
                                 .wrapMargin = 40});
        AddEffect(scene, petal->GetObject());
    }
    return scene.background;
}

} // namespace Halvane::Quillory::BackgroundScenes
