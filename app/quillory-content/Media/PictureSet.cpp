#include "Media/PictureSet.h"

#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"

#include <limits>

namespace Quillory::ContentMedia {

namespace {

// Pictures are compared as VisibleDifference compares them, from small renders: the renderer
// scales, so a small render looks like the large picture reduced.
constexpr int k_sketchSize = 96;
constexpr int k_compareSize = 32;
// Sketches and the finished pictures (scaled up and stored as JPEG) differ a little, so the
// choice aims a little higher than the difference it must reach.
constexpr double k_margin = 1.5;

uint32_t VariantSeed(uint32_t seed, int variant) {
    uint32_t h = seed ^ (static_cast<uint32_t>(variant) * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

} // namespace

void SetApart(const PictureTheme& theme, std::vector<PicturePlan>& plans) {
    std::vector<Picture> chosen;
    for (PicturePlan& plan : plans) {
        uint32_t bestSeed = plan.seed;
        double bestDistance = -1.0;
        Picture bestSketch;
        for (int variant = 0; variant < k_seedsPerPicture; ++variant) {
            const uint32_t seed = variant == 0 ? plan.seed : VariantSeed(plan.seed, variant);
            Picture sketch =
                Reduced(RenderPicture(theme, seed, k_sketchSize, k_sketchSize, plan.motifs),
                        k_compareSize, k_compareSize);
            double distance = std::numeric_limits<double>::infinity();
            for (const Picture& other : chosen) {
                distance = std::min(distance, MeanDifference(sketch, other));
            }
            if (distance > bestDistance) {
                bestSeed = seed;
                bestDistance = distance;
                bestSketch = std::move(sketch);
            }
            if (bestDistance >= k_visiblyDifferent + k_margin) {
                break;
            }
        }
        plan.seed = bestSeed;
        chosen.push_back(std::move(bestSketch));
    }
}

} // namespace Quillory::ContentMedia
