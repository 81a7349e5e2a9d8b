/*
 * Gives each plan its seed by composing candidate scenes, hashing a small painting of each and
 * keeping the best score. The score is a tuple, so showing a named thing outranks a welcome time
 * of day, which outranks distance from the earlier hashes. Chosen hashes and time counts carry
 * over from plan to plan, so the order of the plans affects the result.
 */
#include "Media/PictureSet.h"

#include "Media/PictureMeasures.h"
#include "Media/PictureRenderer.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace Quillory::ContentMedia {

namespace {

// Scenes are compared from small paintings: the painter scales, so a small one looks like the
// large picture reduced.
constexpr int k_sketchSize = 96;

uint32_t VariantSeed(uint32_t seed, int variant) {
    uint32_t h = seed ^ (static_cast<uint32_t>(variant) * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    return h;
}

// An empty list counts as shown; otherwise a plan that names nothing could never reach the full
// score that ends the search.
bool ShowsANamedThing(const Scenery& scene, const std::vector<Motif>& named) {
    return named.empty() || std::any_of(named.begin(), named.end(), [&](Motif motif) {
               return std::find(scene.shown.begin(), scene.shown.end(), motif) != scene.shown.end();
           });
}

} // namespace

void SetApart(const PictureTheme& theme, std::vector<PicturePlan>& plans) {
    std::vector<uint64_t> chosen;
    std::map<TimeOfDay, std::size_t> times;
    for (PicturePlan& plan : plans) {
        // A time of day the set already has its share of comes after the others: night scenes,
        // set apart most easily by their darkness, would crowd out the days.
        const auto welcome = [&](TimeOfDay time) {
            const double share = time == TimeOfDay::Day    ? 0.45
                                 : time == TimeOfDay::Dusk ? 0.35
                                                           : 0.2;
            // With four pictures chosen, the limit for nights is 0.2 * 5 + 1 = 2, so a third night
            // is unwelcome.
            return static_cast<double>(times[time]) <
                   share * static_cast<double>(chosen.size() + 1) + 1.0;
        };
        uint32_t bestSeed = plan.seed;
        std::tuple<bool, bool, int> best{false, false, -1};
        uint64_t bestHash = 0;
        TimeOfDay bestTime = TimeOfDay::Day;
        for (int variant = 0; variant < k_seedsPerPicture; ++variant) {
            const uint32_t seed = variant == 0 ? plan.seed : VariantSeed(plan.seed, variant);
            const Scenery scene = ComposeScenery(theme, seed, 1.0f, plan.motifs);
            const uint64_t hash = AverageHash(PaintScenery(scene, k_sketchSize, k_sketchSize));
            // Stays at the maximum for the first picture, which then counts as far enough apart.
            int distance = std::numeric_limits<int>::max();
            for (uint64_t other : chosen) {
                distance = std::min(distance, HashDistance(hash, other));
            }
            const std::tuple<bool, bool, int> score{ShowsANamedThing(scene, plan.named),
                                                    welcome(scene.time),
                                                    std::min(distance, k_aimedBits)};
            // The strict comparison keeps the earliest of equal seeds, and the starting distance
            // of -1 lets variant 0 replace the initial score.
            if (score > best) {
                best = score;
                bestSeed = seed;
                bestHash = hash;
                bestTime = scene.time;
            }
            if (best == std::tuple{true, true, k_aimedBits}) {
                break;
            }
        }
        plan.seed = bestSeed;
        chosen.push_back(bestHash);
        ++times[bestTime];
    }
}

} // namespace Quillory::ContentMedia
