#include "Scenes/Shell/ToastTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {
constexpr float k_height = 156;
}

Toast* ToastTemplate::Create(Engine::Object* parent) {
    // A full-width band inside the margins, above the hint row and the banner space.
    Kit::Subtree toast(parent, "Toast", Place::Bottom(3 * k_height, k_height, Style::k_margin));
    toast.Root()->SetActive(false);
    auto* fade = toast.Root()->AddComponent<Engine::CanvasGroup>();
    fade->blocksRaycasts = false;

    Engine::Object* card = Kit::Card(toast, "Card", Place::Fill());
    auto* label = Kit::Text(card, "Message", Place::Fill(Style::k_margin, 12, Style::k_margin, 12),
                            std::string(), Style::Face::Body, Style::TypeSize::Body);
    // Long messages shrink to fit two lines of the card.
    label->SetFontSizeRange(Style::TypeSize::Small, Style::TypeSize::Body);
    label->SetAutoSizing(true);
    return toast.Add<Toast>(Toast::Parts{.fade = fade, .messageText = label});
}

} // namespace Halvane::Quillory
