/*
 * Builds the popup that offers a locked background: a masked preview, a wrapped question and the
 * button to accept. The tree hangs under the body of the popup frame, and the popup component is
 * added last, once the parts it works with exist. The preview's picture is not chosen here; the
 * component receives the empty image.
 */
#include "Scenes/Backgrounds/UnlockBackgroundPopupTemplate.h"

#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/RectMask.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

UnlockBackgroundPopup* UnlockBackgroundPopupTemplate::Create(Engine::Object* parent,
                                                             std::function<void()> openCoinStore) {
    Kit::PopupFrame popup(parent, "UnlockBackgroundPopup", {860, 1180},
                          Engine::LocalizedString("Backgrounds", "unlock"));
    Engine::Object* frame = Kit::Node(popup.body, "Preview", Place::Middle(0, -190, 320, 520));
    Kit::Shape(frame, Style::Palette::Field, 28);
    // The inset of 10 leaves a border of the frame's shape visible around a window of 300 by 500,
    // and the mask clips the picture to it.
    Engine::Object* window = Kit::Node(frame, "Window", Place::Fill(10));
    window->AddComponent<Engine::RectMask>();
    auto* preview = Kit::Node(window, "Picture", Place::Fill())->AddComponent<Engine::Image>();
    preview->raycastTarget = false;

    // The question's text is kept current with its price by the localised text.
    auto* ask = Kit::Text(popup.body, "Ask", Place::Bottom(170, 130), std::string(),
                          Style::Face::Body, Style::TypeSize::Body);
    ask->SetWrapping(true);
    // It sits on the label's own object, and the label starts empty because its words come from
    // this component.
    auto* askText = ask->GetObject()->AddComponent<Engine::LocalizedText>();
    askText->SetString(Engine::LocalizedString("Backgrounds", "unlockAsk"));

    Engine::Button* ok =
        Kit::PillButton(popup.body, "Unlock", Place::Bottom(0, Style::PillHeight::Regular, 110),
                        Engine::LocalizedString("Backgrounds", "unlock"));
    // The callback is moved on without a check, so with the default argument the popup receives an
    // empty function.
    return popup.Add<UnlockBackgroundPopup>(
        UnlockBackgroundPopup::Parts{.frame = popup.parts,
                                     .askText = askText,
                                     .okButton = ok,
                                     .preview = preview,
                                     .openCoinStore = std::move(openCoinStore)});
}

} // namespace Halvane::Quillory
