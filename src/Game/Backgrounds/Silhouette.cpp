/*
 * Builds the band as a strip of columns whose tops follow LineAt. Each column has a solid quad
 * down to the bottom edge and a thin one above it that fades to clear.
 */
#include "Game/Backgrounds/Silhouette.h"

#include "Engine/Render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Halvane::Quillory {

// With baseline 0.5 and one wave of amplitude 0.1, 2 cycles and phase 0, the height at 0.125 is
// 0.5 + 0.1 * sin(a quarter turn) = 0.6. Without waves the line is flat.
float Silhouette::LineAt(float across) const {
    float height = m_baseline;
    for (const Wave& wave : m_waves)
        height += wave.amplitude *
                  std::sin(2 * std::numbers::pi_v<float> * (across * wave.cycles + wave.phase));
    return std::clamp(height, 0.0f, 1.0f);
}

void Silhouette::PopulateMesh(Engine::Mesh& mesh, const Engine::Rect& rect, float canvasScale) {
    if (!(rect.width > 0) || !(rect.height > 0))
        return;
    // Columns a few pixels wide follow the curve closely; the soft edge is about a pixel.
    const float scale = canvasScale > 0 ? canvasScale : 1;
    // A width of 1080 units at scale 1 gives 180 columns; the limits hold very narrow bands at 8
    // and wide ones at 512.
    const int columns = std::clamp(int(rect.width * scale / 6), 8, 512);
    const float feather = 1.2f / scale;
    const Engine::Color solid = Engine::Color::White();
    const Engine::Color clear = Engine::Color::White().WithAlpha(0);
    const float bottom = rect.y;
    auto edge = [&](int i) {
        float across = float(i) / float(columns);
        return Engine::Vector2{rect.x + across * rect.width, bottom + LineAt(across) * rect.height};
    };
    Engine::Vector2 left = edge(0);
    for (int i = 1; i <= columns; ++i) {
        Engine::Vector2 right = edge(i);
        mesh.AddQuad(nullptr, {Engine::Vector2{left.x, bottom}, left, right, {right.x, bottom}}, {},
                     {solid, solid, solid, solid});
        mesh.AddQuad(
            nullptr,
            {left, left + Engine::Vector2{0, feather}, right + Engine::Vector2{0, feather}, right},
            {}, {solid, clear, clear, solid});
        // Reusing the same point makes neighbouring columns share an exact edge, leaving no gap.
        left = right;
    }
}

} // namespace Halvane::Quillory
