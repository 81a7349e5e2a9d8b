/*
 * Draws the pictures by formula: each function gives Kit::Paint a lambda that tests a point
 * against circles or a star's outline and returns a colour, clear outside the figure. Lengths are
 * fractions of the side, so k_side changes only the resolution. Each call of a drawing function
 * paints a new sprite; Rows keeps one shared set.
 */
#include "Scenes/Leaderboard/LeaderboardPictures.h"

#include "Scenes/Kit/Paint.h"
#include "Scenes/Style/Style.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace Halvane::Quillory::LeaderboardPictures {

namespace {

constexpr int k_side = 96; // texels

std::shared_ptr<Engine::Sprite> Paint(const std::function<Engine::Color(float x, float y)>& at) {
    return Kit::Paint(k_side, at);
}

float Distance(float x, float y, float cx, float cy) {
    return std::hypot(x - cx, y - cy);
}

} // namespace

std::shared_ptr<Engine::Sprite> Medal(Engine::Color face, Engine::Color rim) {
    return Paint([=](float x, float y) {
        float d = Distance(x, y, 0.5f, 0.5f);
        // The tests run from the outside in, which leaves the rim the ring between 0.38 and 0.47.
        if (d > 0.47f)
            return Engine::Color(0, 0, 0, 0);
        if (d > 0.38f)
            return rim;
        // A soft highlight towards the top left.
        float light = std::max(0.f, 0.22f - Distance(x, y, 0.38f, 0.34f)) * 1.6f;
        // The light is strongest at its own centre, 0.22 * 1.6 = 0.352, and reaches 0 at a
        // distance of 0.22. The clamp keeps bright channels from passing 1.
        return Engine::Color(std::min(1.f, face.r + light), std::min(1.f, face.g + light),
                             std::min(1.f, face.b + light), 1);
    });
}

std::shared_ptr<Engine::Sprite> Avatar(Engine::Color back, Engine::Color figure) {
    return Paint([=](float x, float y) {
        if (Distance(x, y, 0.5f, 0.5f) > 0.48f)
            return Engine::Color(0, 0, 0, 0);
        bool head = Distance(x, y, 0.5f, 0.38f) < 0.17f;
        // The top of a large low circle: it starts at y = 0.98 - 0.36 = 0.62, under the head's
        // lowest point at 0.55, so a strip of the back colour separates them.
        bool shoulders = Distance(x, y, 0.5f, 0.98f) < 0.36f;
        return head || shoulders ? figure : back;
    });
}

std::shared_ptr<Engine::Sprite> ScoreStar(Engine::Color face, Engine::Color rim) {
    return Paint([=](float x, float y) {
        // Inside the star when the point's radius is below the star's outline at its angle.
        float dx = x - 0.5f, dy = 0.54f - y;
        // With dx first, the angle counts from straight up, so one point of the star faces
        // upwards.
        float angle = std::atan2(dx, dy);
        float sector = 2 * std::numbers::pi_v<float> / 5;
        float t = std::fmod(std::abs(angle), sector) / sector; // 0 at a point, 0.5 between
        float outer = 0.47f, inner = 0.19f;
        // The outline's radius falls from outer to inner and rises again within a sector: t = 0.25
        // gives 0.47 - 0.28 * 0.5 = 0.33.
        float edge =
            t < 0.5f ? outer + (inner - outer) * (t * 2) : inner + (outer - inner) * (t * 2 - 1);
        float r = std::hypot(dx, dy);
        return r < edge * 0.78f ? face : r < edge ? rim : Engine::Color(0, 0, 0, 0);
    });
}

const RowPictures& Rows() {
    namespace Palette = Style::Palette;
    // A function's static is built once, at the first call; later calls return the same sprites.
    static const RowPictures s_pictures{
        .gold = Medal(Palette::MedalGold, Palette::MedalGoldRim),
        .silver = Medal(Palette::MedalSilver, Palette::MedalSilverRim),
        .bronze = Medal(Palette::MedalBronze, Palette::MedalBronzeRim),
        .avatar = Avatar(Palette::AvatarBack, Palette::Primary),
        .alternateAvatar = Avatar(Palette::AvatarBackAlternate, Palette::Secondary)};
    return s_pictures;
}

} // namespace Halvane::Quillory::LeaderboardPictures
