#pragma once
// The look of a family of pictures: its colours, the kinds of landscape it shows and what grows
// in them. A theme and a seed fix a picture; the seed varies the scene within the theme.
#include "Media/Rgb.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace Quillory::ContentMedia {

enum class Landscape {
    Hills,     // rolling ridges, one behind the other
    Mountains, // peaked ranges behind wooded hills
    Lake,      // ranges mirrored in still water, a near shore
    Sea,       // open water to the horizon, gentle swells, sometimes a shore
    Dunes,     // sand ridges with sharp crests
    Valley,    // far ranges over a wide, flat valley floor
};

enum class Flora { None, RoundTrees, Conifers, Blossoms };

struct PictureTheme {
    std::string_view name;
    Rgb skyTop;
    Rgb skyHorizon;
    Rgb sun;     // the moon at night
    Rgb glow;    // light around the sun and along the horizon
    Rgb landFar; // the farthest ridge; nearer ridges move towards landNear
    Rgb landNear;
    Rgb water;
    Rgb accent;                        // blossoms, leaves, birds
    bool night;                        // stars and a moon instead of the sun
    std::vector<Landscape> landscapes; // the seed picks one
    Flora flora;
    bool leaves;         // leafy sprigs framing a corner, or leaves in the air
    bool aurora = false; // northern lights in its night skies
};

// Every built-in theme: warm daylight ones first, in an order that alternates moods.
std::span<const PictureTheme> PictureThemes();

// The built-in theme at index modulo their count, so any index names one (e.g. a category's
// position in the category list).
const PictureTheme& PictureThemeAt(std::size_t index);

} // namespace Quillory::ContentMedia
