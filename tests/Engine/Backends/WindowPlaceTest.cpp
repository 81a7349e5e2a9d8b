// Where the desktop window opens: fitted to a display at first, then back where it was left, on
// a display that is still there; and the file that keeps the place.
#include "Engine/Backends/WindowPlace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace Engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowPlace; then a failed comparison prints a readable place.
void PrintTo(const WindowPlace& p, std::ostream* out) {
    *out << p.display << " " << p.rect.x << "," << p.rect.y << " " << p.rect.w << "x" << p.rect.h
         << (p.fullscreen ? " fullscreen" : "");
}
} // namespace Engine

namespace {

using Engine::DisplayArea;
using Engine::WindowPlace;

// A display without panels: the usable area is the whole of its bounds.
DisplayArea Whole(const char* name, SDL_Rect bounds) {
    return {name, bounds, bounds};
}

TEST(WindowPlaceTest, FirstPlaceIsTheLargestNineBySixteenWithinNinetyPercentOfTheUsableHeight) {
    struct Case {
        DisplayArea display;
        SDL_Rect expected;
    };
    // The size is a whole number of 9 by 16 steps. On the laptop, 90 % of 768 is 691, which holds
    // 43 steps, so 387 by 688; centring gives x = (1366 - 387) / 2 = 489, rounded down, and y =
    // 40. The narrow display allows 33 steps across its full 300 points of width, fewer than its
    // height would.
    const Case cases[] = {
        {Whole("laptop", {0, 0, 1366, 768}), {489, 40, 387, 688}},
        {Whole("large", {0, 0, 2560, 1440}), {915, 72, 729, 1296}},
        // A panel along the top: only the rest counts, and the window sits in its middle.
        {{"panel", {0, 0, 1920, 1080}, {0, 32, 1920, 1048}}, {699, 92, 522, 928}},
        // A narrow display: the width decides.
        {Whole("narrow", {0, 0, 300, 1000}), {1, 236, 297, 528}},
        // A display to the right of another.
        {Whole("right", {1366, 0, 1366, 768}), {1855, 40, 387, 688}},
    };
    for (const Case& c : cases) {
        const WindowPlace place = Engine::FirstPlace(c.display);
        EXPECT_EQ(place, (WindowPlace{c.display.name, c.display.bounds, c.expected}))
            << c.display.name;
        // Compared by multiplying, so the ratio must be exact; rounding width and height
        // separately would break it.
        EXPECT_EQ(place.rect.w * 16, place.rect.h * 9) << c.display.name;
        EXPECT_LE(place.rect.h, c.display.usable.h * 9 / 10) << c.display.name;
    }
}

TEST(WindowPlaceTest, TheSavedPlaceComesBackOnADisplayThatIsStillThere) {
    const DisplayArea left = Whole("DP-1", {0, 0, 1920, 1080});
    // The bottom 40 rows are outside the usable area, so the cases can tell whether a window is
    // held to the usable area or to the bounds.
    const DisplayArea right{"DP-2", {1920, 0, 2560, 1440}, {1920, 0, 2560, 1400}};
    const std::vector<DisplayArea> both{left, right}, leftOnly{left};
    const WindowPlace onRight{"DP-2", right.bounds, {3000, 200, 450, 800}};
    struct Case {
        const char* what;
        std::optional<WindowPlace> saved;
        std::vector<DisplayArea> displays;
        WindowPlace expected;
    };
    // A window is moved just as far as needed: the usable bottom is 1400, so a height of 800 gives
    // y = 600, and the right edge is 1920 + 2560 = 4480, so a width of 450 gives x = 4030. With
    // DP-2 gone, centring on DP-1 gives (1920 - 450) / 2 = 735 and (1080 - 800) / 2 = 140. For the
    // renamed display, the window's middle at 3225, 600 lies within DP-2.
    const Case cases[] = {
        {"nothing saved: the first place on the first display", std::nullopt, both,
         Engine::FirstPlace(left)},
        {"its display is there: exactly where it was", onRight, both, onRight},
        {"fullscreen there: fullscreen again",
         WindowPlace{"DP-2", right.bounds, onRight.rect, true}, both,
         WindowPlace{"DP-2", right.bounds, onRight.rect, true}},
        {"its display is gone: its size in the middle of the first display",
         onRight,
         leftOnly,
         {"DP-1", left.bounds, {735, 140, 450, 800}}},
        {"its display has another name now: the one under the window's middle",
         WindowPlace{"HDMI-1", right.bounds, onRight.rect}, both, onRight},
        {"left half off the bottom of the usable area: moved up into it",
         WindowPlace{"DP-2", right.bounds, {3000, 1000, 450, 800}},
         both,
         {"DP-2", right.bounds, {3000, 600, 450, 800}}},
        {"left past the right edge: moved in",
         WindowPlace{"DP-2", right.bounds, {4300, 200, 450, 800}},
         both,
         {"DP-2", right.bounds, {4030, 200, 450, 800}}},
        {"larger than its display is now: the first place there",
         WindowPlace{"DP-1", left.bounds, {100, 50, 729, 1296}}, both, Engine::FirstPlace(left)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::PlaceOnDisplays(c.saved, c.displays), c.expected) << c.what;
}

TEST(WindowPlaceTest, TheFileKeepsThePlaceAndAnythingElseIsNoPlace) {
    // A display left of the main one has negative coordinates, so these must survive the round
    // trip, as must the fullscreen flag.
    const WindowPlace place{"HDMI-1", {-1920, 0, 1920, 1080}, {-1500, 40, 387, 688}, true};
    EXPECT_EQ(Engine::ParseWindowPlace(Engine::WindowPlaceJson(place)), place);

    // A single bad field rejects the whole text; no partly filled place comes back. The rows cover
    // a missing field, a width of zero, bounds with three numbers, a number written as a string, a
    // height too large for a 32-bit int, a fraction, and text cut off in the middle of a key.
    const char* const broken[] = {
        "",
        "not json",
        "[1, 2, 3]",
        R"({"display": "DP-1", "displayBounds": [0, 0, 1920, 1080], "x": 10, "y": 10,
            "width": 387, "height": 688})", // no fullscreen
        R"({"display": "DP-1", "displayBounds": [0, 0, 1920, 1080], "x": 10, "y": 10,
            "width": 0, "height": 688, "fullscreen": false})",
        R"({"display": "DP-1", "displayBounds": [0, 0, 1920], "x": 10, "y": 10,
            "width": 387, "height": 688, "fullscreen": false})",
        R"({"display": "DP-1", "displayBounds": [0, 0, 1920, 1080], "x": "10", "y": 10,
            "width": 387, "height": 688, "fullscreen": false})",
        R"({"display": "DP-1", "displayBounds": [0, 0, 1920, 1080], "x": 10, "y": 10,
            "width": 387, "height": 99999999999, "fullscreen": false})",
        R"({"display": "DP-1", "displayBounds": [0, 0, 1920, 1080], "x": 10.5, "y": 10,
            "width": 387, "height": 688, "fullscreen": false})",
        R"({"display": "DP-1", "displayBounds": [0, 0, 1920, 1080], "x": 10, "y": 10, "wid)",
    };
    // The result is an empty optional, the same value PlaceOnDisplays takes for "nothing saved",
    // so an unreadable file can lead to the first place on the first display.
    for (const char* text : broken)
        EXPECT_EQ(Engine::ParseWindowPlace(text), std::nullopt) << text;
}

} // namespace
