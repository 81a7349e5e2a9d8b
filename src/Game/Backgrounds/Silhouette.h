#pragma once
// A landscape band: the rectangle filled from its bottom edge up to a smooth wavy line (hills,
// dunes, waves, a far shore), with the line's edge softened over a pixel so it never shows
// steps. The line is a baseline plus a few sine waves, each given as a fraction of the
// rectangle's height and a number of cycles across its width. Colour it with the graphic's
// colour or a vertical gradient on the same object.
#include "Engine/UI/Graphic.h"

#include <vector>

namespace Halvane::Quillory {

class Silhouette : public Engine::Graphic {
public:
    struct Wave {
        float amplitude; // fraction of the height
        float cycles;    // across the width
        float phase;     // 0 … 1
    };

    // Height of the line's middle, as a fraction of the rectangle's height.
    void SetBaseline(float baseline) { ChangeMesh(m_baseline, baseline); }
    void SetWaves(std::vector<Wave> waves) { ChangeMesh(m_waves, std::move(waves)); }
    float Baseline() const { return m_baseline; }

    // The line's height above the bottom at a fraction of the width, as a fraction of the
    // height (kept within 0 … 1).
    float LineAt(float across) const;

protected:
    void PopulateMesh(Engine::Mesh& mesh, const Engine::Rect& rect, float canvasScale) override;

private:
    float m_baseline = 0.5f;
    std::vector<Wave> m_waves;
};

} // namespace Halvane::Quillory
