/*
 * Lays out the eight letters of the name as a row of square tiles, each a node with a rounded
 * shape and a letter filling it.
 */
#include "Scenes/Kit/Logo.h"

#include "Engine/Core/RectTransform.h"
#include "Scenes/Kit/Kit.h"

#include <string>

namespace Halvane::Quillory::Kit {

Engine::Object* Logo(Engine::Object* parent, const Place& place) {
    Engine::ConstructionBatch batch;
    static constexpr const char* k_name = "QUILLORY";
    static constexpr int k_colours[] = {0, 1, 2, 3, 5, 6, 7, 9}; // warm to cool, left to right
    // Must match the letters in k_name and the entries in k_colours, as both are read by index.
    constexpr int count = 8;
    Engine::Object* logo = Node(parent, "Logo", place);
    const float width = place.sizeDelta.x, gap = 12;
    // Eight tiles have seven gaps: a width of 884 gives a side of (884 - 84) / 8 = 100, centres
    // from 50 to 834 and a last edge at 884.
    const float side = (width - gap * (count - 1)) / count;
    for (int i = 0; i < count; ++i) {
        float x = i * (side + gap) + side / 2;
        float y = place.sizeDelta.y / 2 + (i % 2 == 0 ? -8 : 8);
        Engine::Object* tile =
            Node(logo, std::string("Tile ") + k_name[i], Place::Centred(x, y, side, side));
        Shape(tile, Style::WordColors[std::size_t(k_colours[i])], side * 0.22f);
        tile->Transform().localRotation = i % 2 == 0 ? 4.0f : -4.0f;
        Text(tile, "Letter", Place::Fill(), std::string(1, k_name[i]), Style::Face::Title,
             side * 0.66f, Style::Palette::OnColour);
    }
    return logo;
}

} // namespace Halvane::Quillory::Kit
