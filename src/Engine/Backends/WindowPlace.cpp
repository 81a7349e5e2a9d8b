/*
 * Works out where the window opens and turns that place into JSON text and back, touching neither
 * a window nor a file itself. A saved text goes through ParseWindowPlace, whose result, empty when
 * the text is refused, feeds PlaceOnDisplays. That starts from FirstPlace on the chosen display
 * and puts the saved rectangle back as far as it fits.
 */
#include "Engine/Backends/WindowPlace.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Bounds the parsed corners and sizes, which keeps the sums made from them here far from int
// overflow.
constexpr int k_largestSide = 1 << 15;

// The window's corner moved so that as much of it as can lies inside the area.
void MoveInside(SDL_Rect& window, const SDL_Rect& area) {
    // std::clamp needs its low bound no higher than its high one. For a window 1200 wide in an
    // area 1000 wide at 0 the high bound would be -200; max makes it 0, so the window's left edge
    // stays in view.
    window.x = std::clamp(window.x, area.x, std::max(area.x, area.x + area.w - window.w));
    window.y = std::clamp(window.y, area.y, std::max(area.y, area.y + area.h - window.h));
}

// The display the place was on: the one of its name and bounds, else the one under the middle
// of the window; none when that display is gone.
const DisplayArea* DisplayOf(const WindowPlace& place, std::span<const DisplayArea> displays) {
    for (const DisplayArea& display : displays)
        if (display.name == place.display && SDL_RectEquals(&display.bounds, &place.displayBounds))
            return &display;
    const SDL_Point middle{place.rect.x + place.rect.w / 2, place.rect.y + place.rect.h / 2};
    for (const DisplayArea& display : displays)
        if (SDL_PointInRect(&middle, &display.bounds))
            return &display;
    return nullptr;
}

// The order x, y, w, h is the one ParseWindowPlace reads back by index.
nlohmann::json RectJson(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Whole numbers within reach of any desktop, the sizes at least 1; none otherwise.
std::optional<SDL_Rect> RectOf(const nlohmann::json& x, const nlohmann::json& y,
                               const nlohmann::json& w, const nlohmann::json& h) {
    // The type is tested first because get throws on a string or null. A fraction such as 729.0 is
    // refused too.
    auto within = [](const nlohmann::json& value, long long lowest) {
        return value.is_number_integer() && value.get<long long>() >= lowest &&
               value.get<long long>() <= k_largestSide;
    };
    if (!within(x, -k_largestSide) || !within(y, -k_largestSide) || !within(w, 1) || !within(h, 1))
        return std::nullopt;
    return SDL_Rect{x.get<int>(), y.get<int>(), w.get<int>(), h.get<int>()};
}

} // namespace

bool WindowPlace::operator==(const WindowPlace& other) const {
    return display == other.display && SDL_RectEquals(&displayBounds, &other.displayBounds) &&
           SDL_RectEquals(&rect, &other.rect) && fullscreen == other.fullscreen;
}

WindowPlace FirstPlace(const DisplayArea& display) {
    const SDL_Rect& area = display.usable;
    // A usable area of 2560 × 1440 gives min(1296 / 16, 284) = 81, so 729 × 1296. At least 1 keeps
    // the size positive on a tiny area.
    const int step = std::max(1, std::min(area.h * 9 / 10 / 16, area.w / 9));
    const int w = 9 * step, h = 16 * step;
    return {
        display.name, display.bounds, {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h}};
}

WindowPlace PlaceOnDisplays(const std::optional<WindowPlace>& saved,
                            std::span<const DisplayArea> displays) {
    if (!saved)
        return FirstPlace(displays.front());
    const DisplayArea* found = DisplayOf(*saved, displays);
    const DisplayArea& display = found ? *found : displays.front();
    WindowPlace place = FirstPlace(display);
    place.fullscreen = saved->fullscreen;
    if (saved->rect.w > display.usable.w || saved->rect.h > display.usable.h)
        return place; // too large for it now: the first place's size, in the middle
    if (!found) {     // the saved size, in the middle of the first display
        // Half the size difference keeps the middle where it was: 729 wide at 915 becomes 540 wide
        // at 1009. The corner moves first, as it needs the old size.
        place.rect.x += (place.rect.w - saved->rect.w) / 2;
        place.rect.y += (place.rect.h - saved->rect.h) / 2;
        place.rect.w = saved->rect.w;
        place.rect.h = saved->rect.h;
        return place;
    }
    place.rect = saved->rect;
    MoveInside(place.rect, display.usable);
    return place;
}

std::string WindowPlaceJson(const WindowPlace& place) {
    return nlohmann::json{{"display", place.display},
                          {"displayBounds", RectJson(place.displayBounds)},
                          {"x", place.rect.x},
                          {"y", place.rect.y},
                          {"width", place.rect.w},
                          {"height", place.rect.h},
                          {"fullscreen", place.fullscreen}}
        .dump();
}

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
    // With exceptions off, malformed text yields a discarded value, which is no object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    // A missing member becomes null and so fails the same type checks as a mistyped one.
    auto member = [&](const char* name) {
        auto it = json.find(name);
        return it != json.end() ? *it : nlohmann::json();
    };
    const nlohmann::json display = member("display"), bounds = member("displayBounds"),
                         fullscreen = member("fullscreen");
    if (!display.is_string() || !fullscreen.is_boolean() || !bounds.is_array() ||
        bounds.size() != 4)
        return std::nullopt;
    auto displayBounds = RectOf(bounds[0], bounds[1], bounds[2], bounds[3]);
    auto rect = RectOf(member("x"), member("y"), member("width"), member("height"));
    if (!displayBounds || !rect)
        return std::nullopt;
    return WindowPlace{display.get<std::string>(), *displayBounds, *rect, fullscreen.get<bool>()};
}

} // namespace Engine
