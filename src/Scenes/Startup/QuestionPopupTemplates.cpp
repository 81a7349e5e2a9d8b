/*
 * Builds two popups of the same shape. Each Create makes a frame titled from its own text table,
 * has BuildQuestion fill the body from that same table, then adds the popup's component with the
 * frame's parts. The frame comes first because BuildQuestion builds inside its body.
 */
#include "Scenes/Startup/QuestionPopupTemplates.h"

#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {

constexpr Engine::Vector2 k_cardSize{Style::k_popupWidth, 680};

// The message and the answer of a question popup; the answer closes it.
void BuildQuestion(Kit::PopupFrame& popup, const char* table) {
    // The message leaves 200 units free below it; the button takes 24 to 174 of them, so 26 remain
    // as a gap.
    Kit::Text(popup.body, "Message", Place::Fill(0, 0, 0, 200),
              Engine::LocalizedString(table, "message"), Style::Face::Body, Style::TypeSize::Body,
              Style::Palette::SecondaryText);
    Engine::Button* answer =
        Kit::PillButton(popup.body, "Answer", Place::Bottom(24, Style::PillHeight::Regular, 90),
                        Engine::LocalizedString(table, "allow"), Kit::Tone::Secondary);
    // Runs before the caller hands popup.parts to the component.
    popup.SetCloseButton(answer);
}

} // namespace

RequestNotificationPopup* RequestNotificationPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "RequestNotificationPopup", k_cardSize,
                          Engine::LocalizedString("Notifications", "title"),
                          Kit::CloseWith::Answer);
    BuildQuestion(popup, "Notifications");
    return popup.Add<RequestNotificationPopup>(popup.parts);
}

RequestTrackingPopup* RequestTrackingPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "RequestTrackingPopup", k_cardSize,
                          Engine::LocalizedString("Tracking", "title"), Kit::CloseWith::Answer);
    BuildQuestion(popup, "Tracking");
    return popup.Add<RequestTrackingPopup>(popup.parts);
}

} // namespace Halvane::Quillory
