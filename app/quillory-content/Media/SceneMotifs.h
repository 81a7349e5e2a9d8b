#pragma once
// The things a verse's motifs add to a composed scene: creatures, plants, buildings, weather
// and the frames in front of it all (a doorway, a sill with bread or a lamp, a vine, wheat).
// Each adds shapes to the scene at the depth it belongs to.
#include "Media/Random.h"
#include "Media/Scenery.h"

#include <cstddef>

namespace Quillory::ContentMedia {

struct Palette {
    Rgb skyTop, skyHorizon, sun, glow, landFar, landNear, water, accent;
};

// What the motif builders share while one scene is composed.
struct SceneContext {
    Scenery& scene;
    Random& random;
    const Palette& palette;
    float aspect;
    bool night;
    float sillTop = 0.0f; // bread and a lamp share one sill; none while 0

    float Range(double low, double high) { return static_cast<float>(random.Range(low, high)); }
    // Where the land of a ridge can be seen at u: from its crest down to the next nearer
    // layer's crest (or the bottom edge).
    float GroundTop(std::size_t ridge, float u) const;
    float GroundBottom(std::size_t ridge, float u) const;
    // 0 at the horizon .. 1 at the bottom edge: how near a point of the ground is.
    float Nearness(float v) const;
    // The colour as it looks in the light of the scene: dimmed and tinted by the sky at night.
    Rgb Lit(Rgb colour) const;
};

// On the land of a ridge. Groves are scenery rather than a motif: clumps of round trees over
// a valley floor, clear of its river or path, that give the floor its depth.
void AddGroves(SceneContext& context, std::size_t ridge);
void AddSheep(SceneContext& context, std::size_t ridge);
void AddFlowers(SceneContext& context, std::size_t ridge);
void AddCity(SceneContext& context, std::size_t ridge);
void AddStrip(SceneContext& context, std::size_t ridge, bool water);
// On or over the water.
void AddBoat(SceneContext& context);
void AddFish(SceneContext& context);
// In the sky.
void AddDove(SceneContext& context);
void AddRain(SceneContext& context);
void AddRainbow(SceneContext& context);
// Frames, in front of everything, in the order they are added.
void AddDoorway(SceneContext& context);
void AddBread(SceneContext& context);
void AddLamp(SceneContext& context);
void AddVine(SceneContext& context);
void AddWheat(SceneContext& context);

} // namespace Quillory::ContentMedia
