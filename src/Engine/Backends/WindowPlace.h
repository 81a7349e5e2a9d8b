#pragma once
// Where the desktop window goes and how large it is, in the desktop's points (y down): its first
// place on a display, and the place it was left at, put back on the displays there are now.
// Kept between runs as a small JSON file:
//
//   {"display": "HDMI-1", "displayBounds": [1920, 0, 2560, 1440],
//    "x": 2400, "y": 80, "width": 729, "height": 1296, "fullscreen": false}
//
// x and y are the corner of the window's frame (its decorations included), so that a window
// opened there comes back where it was; width and height are its inside, the part drawn in.
// While the window is fullscreen the place is the one it goes back to when it leaves.
#include <SDL_rect.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

struct DisplayArea {
    std::string name;
    SDL_Rect bounds{};
    SDL_Rect usable{}; // the bounds less the desktop's panels and docks
};

struct WindowPlace {
    std::string display;      // the name of the display it was on
    SDL_Rect displayBounds{}; // that display's bounds then, which tell it from another one
    SDL_Rect rect{};
    bool fullscreen = false;

    bool operator==(const WindowPlace& other) const;
};

// The first place on a display: the largest 9:16 size (whole multiples of 9 × 16 points) that
// fits its usable area within 90 % of that area's height, in the middle of it.
WindowPlace FirstPlace(const DisplayArea& display);

// The saved place where it still lies on a display, moved inside that display's usable area;
// otherwise (its display is gone, or nothing was saved) on the first display. A saved size that
// no longer fits its display becomes the first place's size. displays is never empty.
WindowPlace PlaceOnDisplays(const std::optional<WindowPlace>& saved,
                            std::span<const DisplayArea> displays);

// The file's text and back; none for a text that is not a whole, sensible place.
std::string WindowPlaceJson(const WindowPlace& place);
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);

} // namespace Engine
