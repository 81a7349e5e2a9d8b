/*
 * Paints green hills in daylight, with two kinds of cloud. Those made by Cloud belong to the still
 * scenery and stay where they are; those made by DriftingCloud are effects and move in front of
 * it. The hills run from far to near, each band lower and deeper in colour than the one before.
 */
#include "Scenes/Backgrounds/BackgroundScenes.h"
#include "Scenes/Backgrounds/SceneryKit.h"

namespace Halvane::Quillory::BackgroundScenes {

using Engine::Color;
using namespace Scenery;

BackgroundObject* Meadow(Engine::Object* parent) {
    SceneRoot scene = Scene(parent, "Meadow");
    Engine::Object* s = scene.scenery;
    Sky(s, {{0, Color::FromHex(0xEEF7E6)},
            {0.36f, Color::FromHex(0xF5FAEE)},
            {1, Color::FromHex(0xA6D6F0)}});
    Glow(s, "Sun glow", {0.78f, 0.86f}, 200, Color::FromHex(0xFFF7D6).WithAlpha(0.85f));
    Disc(s, "Sun", {0.78f, 0.86f}, 66, Color::FromHex(0xFFF2C2));
    Cloud(s, {0.18f, 0.72f}, 210, Color::FromHex(0xFFFFFF));
    Cloud(s, {0.64f, 0.63f}, 150, Color::FromHex(0xF7FBFF));
    Hills(s, "Far hills", 0.37f, {{0.16f, 1.3f, 0.1f}, {0.06f, 3.1f, 0.6f}},
          Color::FromHex(0xBCE0B4), Color::FromHex(0xA9D6A2), 0.62f);
    Hills(s, "Hills", 0.28f, {{0.2f, 0.9f, 0.55f}, {0.06f, 2.7f, 0.2f}}, Color::FromHex(0x98CC8E),
          Color::FromHex(0x84C07B), 0.6f);
    Hills(s, "Near hills", 0.18f, {{0.2f, 0.7f, 0.3f}, {0.05f, 2.2f, 0.8f}},
          Color::FromHex(0x78B86B), Color::FromHex(0x62A65A), 0.62f);

    // The drifting clouds are slightly translucent, so the sky and the still clouds show through
    // them.
    Color cloud = Color::FromHex(0xFFFFFF).WithAlpha(0.92f);
    // Both stay high, at 0.9 and 0.79, since effects would pass in front of the hills. The larger
    // cloud is also the faster one, 9 against 6, which makes it seem nearer.
    AddEffect(scene, DriftingCloud(scene.effects, {0.3f, 0.9f}, 210, cloud, 9)->GetObject());
    AddEffect(scene, DriftingCloud(scene.effects, {0.8f, 0.79f}, 160, cloud, 6)->GetObject());
    return scene.background;
}

} // namespace Halvane::Quillory::BackgroundScenes
