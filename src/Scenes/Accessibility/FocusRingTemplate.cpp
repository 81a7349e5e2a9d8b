/*
 * Builds the ring as two nested shapes, a line inset within a band, and gives them to a FocusRing
 * together with the style's gap, widths and largest radius.
 */
#include "Scenes/Accessibility/FocusRingTemplate.h"

#include "Game/Accessibility/FocusRing.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

FocusRing* FocusRingTemplate::Create(Engine::Object* canvas) {
    Kit::Subtree focus(canvas, "KeyboardFocus", Place::Fill());
    Engine::Object* ring = Kit::Node(focus, "Ring", Place::Middle(0, 0, 0, 0));
    Engine::Image* band = Kit::Shape(ring, Style::Palette::FocusBand, 0);
    Engine::Object* line = Kit::Node(ring, "Line", Place::Fill(Style::k_focusBand));
    Engine::Image* lineImage = Kit::Shape(line, Style::Palette::FocusLine, 0);
    ring->SetActive(false);
    // Added through the subtree and not to the ring, so that hiding the ring does not switch off
    // its owner.
    auto* owner = focus.Add<FocusRing>(FocusRing::Parts{&ring->Transform(), band, lineImage});
    owner->gap = Style::k_focusGap;
    owner->bandWidth = Style::k_focusBand;
    owner->lineWidth = Style::k_focusLine;
    owner->largestRadius = Style::k_cardRadius;
    return owner;
}

} // namespace Halvane::Quillory
