#pragma once
// The things a verse's motifs add to a composed scene: creatures, plants, buildings, weather
// and the frames in front of it all (a doorway, a sill with bread, a lamp, a cup or a crown, a
// vine, wheat). Each adds shapes to the scene at the depth it belongs to, in a place no other
// thing of the scene takes: a builder tries a few places and adds nothing when none is free.
#include "Media/Random.h"
#include "Media/Scenery.h"

#include <cstddef>
#include <optional>

namespace Quillory::ContentMedia {

class Silhouette;

struct Palette {
    Rgb skyTop, skyHorizon, sun, glow, landFar, landNear, water, accent;
};

// Where a thing stands: in the scene (inside a doorway's opening and above a sill), in its sky
// (the same, and clear of the sun or moon), in front of it as a frame, or on the sill.
enum class Placement { Scene, Sky, Frame, Sill };

// What the motif builders share while one scene is composed.
struct SceneContext {
    SceneContext(Scenery& scene, Random& random, const Palette& palette, float aspect, bool night)
        : scene(scene), random(random), palette(palette), aspect(aspect), night(night) {}

    Scenery& scene;
    Random& random;
    const Palette& palette;
    float aspect;
    bool night;
    float sillTop = 0.0f;       // the sill along the bottom edge; none while 0
    std::vector<Box> obstacles; // nothing in the sky or in front covers these: the sun, a sprig
    Box window{0.0f, 0.0f, 1.0f, 1.0f}; // the things of the scene stay whole inside it

    float Range(double low, double high) { return static_cast<float>(random.Range(low, high)); }
    // Where the land of a ridge can be seen at u: from its crest down to the next nearer
    // layer's crest (or the bottom edge).
    float GroundTop(std::size_t ridge, float u) const;
    float GroundBottom(std::size_t ridge, float u) const;
    // 0 at the horizon .. 1 at the bottom edge: how near a point of the ground is.
    float Nearness(float v) const;
    // The colour as it looks in the light of the scene: dimmed and tinted by the sky at night.
    Rgb Lit(Rgb colour) const;

    // Records a thing of the motif that fills the box, unless the box overlaps another thing,
    // or an obstacle in the sky or in front, or leaves the window in the scene or its sky or the
    // picture on the sill; returns whether it did.
    bool Claim(Motif motif, const Box& box, Placement placement = Placement::Scene);
    // Claims the box the shapes fill (their glows aside) and then adds them to the layer.
    bool Place(Motif motif, std::vector<Shape> shapes, std::vector<Shape>& layer,
               Placement placement = Placement::Scene);
};

// The sill along the bottom edge that bread, a lamp, a cup and a crown stand on; the things of
// the scene stay above it. Once per scene.
void AddSill(SceneContext& context);

// On the land of a ridge. Groves are scenery rather than a motif: clumps of round trees over
// a valley floor, clear of its river or path, that give the floor its depth.
void AddGroves(SceneContext& context, std::size_t ridge);
bool AddSheep(SceneContext& context, std::size_t ridge);
bool AddFlowers(SceneContext& context, std::size_t ridge);
bool AddCity(SceneContext& context, std::size_t ridge);
bool AddTower(SceneContext& context, std::size_t ridge);
bool AddHouse(SceneContext& context, std::size_t ridge);
bool AddTent(SceneContext& context, std::size_t ridge);
bool AddRocks(SceneContext& context, std::size_t ridge);
bool AddOrchard(SceneContext& context, std::size_t ridge);
bool AddFire(SceneContext& context, std::size_t ridge);
bool AddPeople(SceneContext& context, std::size_t ridge);
void AddStrip(SceneContext& context, std::size_t ridge, bool water);
// A silhouette of a drawing, `height` tall at the front of the land: standing on a ridge, on the
// sill (onSill), or else flying in the sky.
bool AddCutout(SceneContext& context, const Silhouette& drawing, Motif motif,
               std::optional<std::size_t> ridge, float height, bool onSill = false);
// On or over the water.
bool AddBoat(SceneContext& context);
bool AddFish(SceneContext& context);
// In the sky.
bool AddDove(SceneContext& context);
void AddRain(SceneContext& context);
void AddSnowfall(SceneContext& context);
void AddRainbow(SceneContext& context);
// Frames, in front of everything, in the order they are added.
void AddDoorway(SceneContext& context);
bool AddBread(SceneContext& context);
bool AddLamp(SceneContext& context);
bool AddCup(SceneContext& context);
bool AddCrown(SceneContext& context);
bool AddJar(SceneContext& context);
bool AddShield(SceneContext& context);
bool AddVine(SceneContext& context);
bool AddWheat(SceneContext& context);

} // namespace Quillory::ContentMedia
