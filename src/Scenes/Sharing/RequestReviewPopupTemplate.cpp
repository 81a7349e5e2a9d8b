/*
 * Builds the rating request, a message above two stacked buttons, and hands both buttons to
 * RequestReviewPopup, which gets them without any action attached here.
 */
#include "Scenes/Sharing/RequestReviewPopupTemplate.h"

#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

RequestReviewPopup* RequestReviewPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "RequestReviewPopup", {Style::k_popupWidth, 760},
                          Engine::LocalizedString("Review", "title"));
    Kit::Message(popup.body, Place::Top(0, 160), "Review");
    // Buttons are measured from the bottom: the report button covers 0 to 110 and this one 132 to
    // 252, which leaves 22 between them.
    Engine::Button* rate = Kit::PillButton(popup.body, "Rate", Place::Bottom(132, 120, 60),
                                           Engine::LocalizedString("Review", "rate"));
    Engine::Button* report =
        Kit::PillButton(popup.body, "Report", Place::Bottom(0, 110, 60),
                        Engine::LocalizedString("Settings", "reportProblem"), Kit::Tone::Secondary);
    return popup.Add<RequestReviewPopup>(RequestReviewPopup::Parts{
        .frame = popup.parts, .rateButton = rate, .reportButton = report});
}

} // namespace Halvane::Quillory
