/*
 * Builds the popup from the k_rows table: the number of entries sets the card's height, and
 * MakeRow turns each one into a name, a description and a switch. The switches are collected
 * beside their options, and AccessibilityPopup is added last, when its parts exist. A further
 * option needs an entry in k_rows and two texts.
 */
#include "Scenes/Accessibility/AccessibilityPopupTemplate.h"

#include "Game/Accessibility/AccessibilityPopup.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {

constexpr float k_cardWidth = Style::k_widePopupWidth;
constexpr float k_width = k_cardWidth - 2 * Style::k_margin; // of the card's content
constexpr float k_rowHeight = 180;
constexpr float k_switchRoom = 150; // at the right of each row

struct Row {
    AccessibilityOption option;
    const char* name; // of the object, and the key of its texts in the table "Accessibility"
};
constexpr Row k_rows[] = {{AccessibilityOption::SafeWordColors, "safeColours"},
                          {AccessibilityOption::LargeLetters, "largeLetters"},
                          {AccessibilityOption::ReducedMotion, "reducedMotion"},
                          {AccessibilityOption::KeyboardFocus, "keyboard"}};

Engine::Toggle* MakeRow(Engine::Object* body, const Row& row, float y) {
    Engine::Object* root = Kit::Node(body, row.name, Place::Top(y, k_rowHeight));
    const float textWidth = k_width - k_switchRoom;
    // The name takes 12 to 68 of the row's 180, the description 72 to 168.
    Kit::Text(root, "Name", Place::Rect(0, 12, textWidth, 56),
              Engine::LocalizedString("Accessibility", row.name), Style::Face::BodyBold,
              Style::TypeSize::Body, Style::Palette::PrimaryText,
              Engine::HorizontalAlignment::Left);
    Engine::Label* info =
        Kit::Text(root, "Info", Place::Rect(0, 72, textWidth, 96),
                  Engine::LocalizedString("Accessibility", std::string(row.name) + "Info"),
                  Style::Face::Body, Style::TypeSize::Small, Style::Palette::SecondaryText,
                  Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Top);
    // A long translation may shrink to four fifths of the small size to fit its box.
    info->SetFontSizeRange(Style::TypeSize::Small * 0.8f, Style::TypeSize::Small);
    info->SetAutoSizing(true);
    // The position is the switch's centre: half its width in from k_width puts its right edge on
    // the content's edge.
    return Kit::Switch(root, "Switch", {k_width - Style::k_switchSize.x / 2, k_rowHeight / 2},
                       false);
}

} // namespace

AccessibilityPopup* AccessibilityPopupTemplate::Create(Engine::Object* parent) {
    // Four rows of 180 take 720, between the space above the body and the bottom margin.
    const float cardHeight =
        Style::k_cardBodyTop + std::size(k_rows) * k_rowHeight + Style::k_margin;
    Kit::PopupFrame popup(parent, "AccessibilityPopup", {k_cardWidth, cardHeight},
                          Engine::LocalizedString("Accessibility", "title"));
    AccessibilityPopup::Parts parts{.frame = popup.parts, .switches = {}};
    float y = 0;
    for (const Row& row : k_rows) {
        parts.switches.emplace_back(row.option, MakeRow(popup.body, row, y));
        // The rows start at 0, 180, 360 and 540.
        y += k_rowHeight;
    }
    return popup.Add<AccessibilityPopup>(parts);
}

} // namespace Halvane::Quillory
