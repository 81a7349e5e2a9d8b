/*
 * Makes the layers and shapes that background scenes are composed of. Scene comes first: it builds
 * the root, and the scenery it returns is the subtree that gets baked into one picture, while the
 * effects layer stays live above it. The shape functions create an object under the given parent,
 * anchor it by fractions and give it a graphic that ignores touches. A moving object needs two
 * steps, being created under the effects layer and then passed to AddEffect.
 */
#include "Scenes/Backgrounds/SceneryKit.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/VerticalGradient.h"
#include "Game/Backgrounds/BakedScenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Halvane::Quillory::Scenery {

namespace {

Engine::Object* Stretched(Engine::Object* parent, const std::string& name) {
    auto* object = Engine::Object::Create(name, parent);
    object->Transform().Stretch();
    return object;
}

// An object of a size centred on a place of its parent.
Engine::Object* Placed(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                       Engine::Vector2 size) {
    auto* object = Engine::Object::Create(name, parent);
    auto& t = object->Transform();
    // With both anchors on one point the object follows its place when the parent changes size,
    // while sizeDelta alone sets its size in canvas units.
    t.anchorMin = t.anchorMax = at;
    t.sizeDelta = size;
    return object;
}

// Backgrounds only paint: they never take a touch.
template <class G> G* Paint(Engine::Object* object, Engine::Color color) {
    auto* graphic = object->AddComponent<G>();
    graphic->color = color;
    graphic->raycastTarget = false;
    return graphic;
}

// Slicing keeps the corners at their radius while the middle stretches, so a sprite made for one
// radius fits shapes of any size.
Engine::Image* Rounded(Engine::Object* object, float radius, Engine::Color color) {
    auto* image = Paint<Engine::Image>(object, color);
    image->SetSprite(Engine::ShapeSprites::RoundedRect(radius));
    image->SetType(Engine::Image::Type::Sliced);
    return image;
}

// A white point of light with a glow and four rays on a transparent square, made once.
std::shared_ptr<Engine::Sprite> SparkleSprite() {
    // The static is filled on the first call and then shared by the sparkles until the program
    // ends.
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int k_side = 32;
        auto texture = Engine::Texture::Create(k_side, k_side);
        const float c = k_side / 2.0f;
        for (int y = 0; y < k_side; ++y)
            for (int x = 0; x < k_side; ++x) {
                // The half texel measures from texel centres, so the picture is symmetric about
                // its middle: columns 15 and 16 lie at -0.5 and 0.5.
                const float dx = x + 0.5f - c, dy = y + 0.5f - c;
                const float d2 = dx * dx + dy * dy;
                float a = std::exp(-d2 / 5.0f) + 0.35f * std::exp(-d2 / 40.0f);
                // Rays fade along their length and are about a texel and a half wide.
                a += 0.8f * std::exp(-dy * dy / 0.9f) * std::exp(-std::abs(dx) / 4.5f);
                a += 0.8f * std::exp(-dx * dx / 0.9f) * std::exp(-std::abs(dy) / 4.5f);
                // The terms add up to more than 1 near the middle (the point and its glow alone
                // give about 1.25 in the four central texels), so the sum is clamped before it
                // becomes a byte.
                const auto alpha = std::uint32_t(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
                // Rows are stepped by the pitch, which may be larger than the side. The colour is
                // white throughout and just the alpha varies, so the image's own colour can tint
                // the sparkle.
                texture->Pixels()[y * texture->PitchInPixels() + x] = (alpha << 24) | 0xFFFFFFu;
            }
        texture->MarkChanged();
        return Engine::Sprite::FromTexture(texture, {}, "Sparkle");
    }();
    return sprite;
}

// A subtree drawn once into a picture filling object, the picture of that alpha.
Engine::Object* Baked(Engine::Object* object, float alpha = 1) {
    // Callers must draw into the returned Shapes object, not into the object they passed in. The
    // picture starts inactive, and alpha applies to it alone, never to the shapes.
    auto* shapes = Stretched(object, "Shapes");
    auto* pictureObject = Stretched(object, "Picture");
    pictureObject->SetActive(false);
    object->AddComponent<BakedScenery>(BakedScenery::Parts{
        .scenery = shapes,
        .picture =
            Paint<Engine::RawImage>(pictureObject, Engine::Color::White().WithAlpha(alpha))});
    return shapes;
}

// For a width of 200 the box is 100 high: the base fills the lowest 60 units, the top disc has
// radius 44 around height 56 and so just reaches the box's upper edge, and the side disc ends at
// 84.
void CloudShapes(Engine::Object* box, float width, Engine::Color color) {
    // The box is width × width / 2: a flat base with two rounded tops.
    Pill(box, "Base", {0.5f, 0.3f}, {width, 0.3f * width}, 0.15f * width, color);
    Disc(box, "Top", {0.4f, 0.56f}, 0.22f * width, color);
    Disc(box, "Side", {0.66f, 0.52f}, 0.16f * width, color);
}

} // namespace

// The effects object is created after the scenery so that it lies above it. The returned scenery
// is the baked subtree inside "Scenery", and the group on the root lets touches through the whole
// background.
SceneRoot Scene(Engine::Object* parent, const std::string& name) {
    auto* root = Stretched(parent, name);
    auto* fade = root->AddComponent<Engine::CanvasGroup>();
    fade->blocksRaycasts = false;
    auto* background = root->AddComponent<BackgroundObject>(BackgroundObject::Parts{.fade = fade});
    auto* still = Stretched(root, "Scenery");
    auto* effects = Stretched(root, "Effects");
    return {background, Baked(still), effects};
}

// Stops must rise from bottom to top, because a band that does not go upwards is dropped. Stops at
// 0, 0.34 and 1 give two bands; a first stop at 0.1 adds a plain one from 0 to 0.1.
void Sky(Engine::Object* parent, std::initializer_list<Stop> stops) {
    if (stops.size() == 0)
        return;
    auto band = [&](float from, float to, Engine::Color bottom, Engine::Color top) {
        if (!(to > from))
            return;
        auto* object = Engine::Object::Create("Sky", parent);
        auto& t = object->Transform();
        t.anchorMin = {0, from};
        t.anchorMax = {1, to};
        t.sizeDelta = {0, 0};
        Paint<Engine::Image>(object, Engine::Color::White());
        // The image stays white and the gradient brings the colours. Mind the order: SetColors
        // takes the top colour first, while band takes the bottom one first.
        object->AddComponent<Engine::VerticalGradient>()->SetColors(top, bottom);
    };
    // The colours of the first and last stops carry on to the scene's edges.
    const Stop* previous = nullptr;
    for (const Stop& stop : stops) {
        if (!previous)
            band(0, stop.at, stop.color, stop.color);
        else
            band(previous->at, stop.at, previous->color, stop.color);
        // The pointer stays valid because the list's elements live for the whole call.
        previous = &stop;
    }
    // An empty list has returned at the start, so there is a previous stop here.
    band(previous->at, 1, previous->color, previous->color);
}

// The band is anchored between bottomAt and heightAt over the full width, so it scales with the
// scene. heightAt is the top of the band; the wavy line is set within it by the baseline and the
// waves.
Silhouette* Hills(Engine::Object* parent, const std::string& name, float heightAt,
                  std::vector<Silhouette::Wave> waves, Engine::Color top, Engine::Color bottom,
                  float baseline, float bottomAt) {
    auto* band = Engine::Object::Create(name, parent);
    auto& t = band->Transform();
    t.anchorMin = {0, bottomAt};
    t.anchorMax = {1, heightAt};
    t.sizeDelta = {0, 0};
    auto* hills = Paint<Silhouette>(band, Engine::Color::White());
    hills->SetBaseline(baseline);
    hills->SetWaves(std::move(waves));
    band->AddComponent<Engine::VerticalGradient>()->SetColors(top, bottom);
    return hills;
}

Engine::Image* Disc(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                    float radius, Engine::Color color) {
    return Rounded(Placed(parent, name, at, {2 * radius, 2 * radius}), radius, color);
}

Engine::Image* Glow(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                    float reach, Engine::Color color) {
    // A soft disc whose blur equals its radius: opaque to half the radius, clear at one and a
    // half times it.
    const float radius = reach / 1.5f;
    auto* image = Paint<Engine::Image>(Placed(parent, name, at, {2 * radius, 2 * radius}), color);
    image->SetSprite(Engine::ShapeSprites::SoftShadow(radius, radius));
    return image;
}

Engine::Image* Sparkle(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                       float size, Engine::Color color) {
    auto* image = Paint<Engine::Image>(Placed(parent, name, at, {size, size}), color);
    image->SetSprite(SparkleSprite());
    return image;
}

Engine::Image* Pill(Engine::Object* parent, const std::string& name, Engine::Vector2 at,
                    Engine::Vector2 size, float radius, Engine::Color color, float degrees) {
    auto* object = Placed(parent, name, at, size);
    object->Transform().localRotation = degrees;
    return Rounded(object, radius, color);
}

// The shapes go straight under the parent, so a translucent colour would show where they overlap;
// DriftingCloud avoids this with a picture of its own.
void Cloud(Engine::Object* parent, Engine::Vector2 at, float width, Engine::Color color) {
    CloudShapes(Placed(parent, "Cloud", at, {width, width / 2}), width, color);
}

AmbientMotion* DriftingCloud(Engine::Object* parent, Engine::Vector2 at, float width,
                             Engine::Color color, float speed) {
    // The motion sits on the box, above the baked picture, so the finished cloud moves without its
    // shapes being touched. The phase comes from the place, which puts clouds at different x out
    // of step. The cloud is not registered here; that is left to the caller through AddEffect.
    auto* box = Placed(parent, "Cloud", at, {width, width / 2});
    auto* motion = box->AddComponent<AmbientMotion>(AmbientMotion::Parts{.velocity = {speed, 0},
                                                                         .sway = {0, 6},
                                                                         .swayPeriod = 9,
                                                                         .phase = at.x,
                                                                         .wrapMargin = width});
    // Drawn opaque into its picture, the cloud's overlapping shapes show no seams; the picture
    // carries the translucency.
    CloudShapes(Baked(box, color.a), width, color.WithAlpha(1));
    return motion;
}

// This just registers the effect with the background; the object must already have its place in
// the tree, as the scenes give it under scene.effects.
void AddEffect(const SceneRoot& scene, Engine::Object* effect) {
    scene.background->AddEffect(effect);
}

Engine::Vector2 Scatter(int i, Engine::Vector2 min, Engine::Vector2 max) {
    // The plastic-number sequence: consecutive points never clump.
    constexpr double a1 = 0.7548776662466927, a2 = 0.5698402909980532;
    // For i = 0 the point is about (0.255, 0.070) of the unit square, which between -0.5 and 0.5
    // becomes (-0.245, -0.430). i must not be negative, since fmod keeps the sign and the point
    // could leave the range. Doubles keep the fraction exact enough for larger i.
    const double n = i + 1;
    const float u = float(std::fmod(0.5 + a1 * n, 1.0)), v = float(std::fmod(0.5 + a2 * n, 1.0));
    return {min.x + u * (max.x - min.x), min.y + v * (max.y - min.y)};
}

} // namespace Halvane::Quillory::Scenery
