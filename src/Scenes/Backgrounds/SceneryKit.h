#pragma once
// The shapes background scenes are made of. Places are fractions of the scene's rectangle
// (x right, y up, from the bottom left), so a scene keeps its composition on tall phones and
// on wide tablets; sizes are canvas units.
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Image.h"
#include "Game/Backgrounds/AmbientMotion.h"
#include "Game/Backgrounds/BackgroundObject.h"
#include "Game/Backgrounds/Silhouette.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Halvane::Quillory::Scenery {

// A background's root (stretched over parent, with its fade) and its two layers: the still
// scenery, drawn once into one picture, and the live effects above it.
struct SceneRoot {
    BackgroundObject* background = nullptr;
    Engine::Object* scenery = nullptr;
    Engine::Object* effects = nullptr;
};
SceneRoot Scene(Engine::Object* parent, const std::string& name);

// A colour stop of a sky: its height as a fraction of the scene and the colour there.
struct Stop {
    float at;
    Engine::Color color;
};
// Bands of vertical gradient through the stops, listed from the bottom up; below the first
// and above the last, their colours carry on to the edges.
void Sky(Engine::Object* parent, std::initializer_list<Stop> stops);

// A band from the scene's bottom (or from bottomAt) up to heightAt, filled up to a wavy line;
// colours run from top to bottom of the band.
Silhouette* Hills(Engine::Object* parent, const std::string& name, float heightAt,
                  std::vector<Silhouette::Wave> waves, Engine::Color top, Engine::Color bottom,
                  float baseline = 0.6f, float bottomAt = 0);

// A filled circle centred at a place of the parent.
Engine::Image* Disc(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                    float radius, Engine::Color color);
// A round glow centred at a place of the parent: opaque over the middle third of its reach,
// fading out to nothing at reach.
Engine::Image* Glow(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                    float reach, Engine::Color color);
// A twinkle of starlight centred at a place: a bright point with a faint glow and four thin
// rays, size canvas units across.
Engine::Image* Sparkle(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                       float size, Engine::Color color);
// A rounded shape of any size (a capsule when the radius is half the shorter side), centred at
// a place and turned by degrees.
Engine::Image* Pill(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                    Engine::Vector2 size, float radius, Engine::Color color, float degrees = 0);

// A cloud of this width (its height follows) centred at a place; a drifting cloud is drawn
// once into a picture of its own and moves with the motion returned.
void Cloud(Engine::Object* parent, Engine::Vector2 at, float width, Engine::Color color);
AmbientMotion* DriftingCloud(Engine::Object* parent, Engine::Vector2 at, float width,
                             Engine::Color color, float speed);

// Adds a moving effect to the background's list.
void AddEffect(const SceneRoot& scene, Engine::Object* effect);

// Repeatable scatter: the i-th point of an even spread over the unit square, inside [min, max].
Engine::Vector2 Scatter(int i, Engine::Vector2 min, Engine::Vector2 max);

} // namespace Halvane::Quillory::Scenery
