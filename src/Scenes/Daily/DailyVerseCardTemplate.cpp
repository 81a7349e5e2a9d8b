/*
 * Builds the card as a single light pill, then hands its button and state label to the
 * DailyVerseCard component.
 */
#include "Scenes/Daily/DailyVerseCardTemplate.h"

#include "Scenes/Kit/Kit.h"

#include "Engine/UI/Label.h"

namespace Halvane::Quillory {

namespace {
constexpr float k_width = 900;
} // namespace

DailyVerseCard* DailyVerseCardTemplate::Create(Engine::Object* place) {
    Kit::Subtree card(place, "DailyVerseCard", Place::Fill());
    Engine::Button* button = Kit::PillButton(
        card.Root(), "Button", Place::Middle(0, 0, k_width, Style::PillHeight::Regular),
        Engine::LocalizedString("Daily", "toPlay"), Kit::Tone::Light);
    // PillButton nests its label at Face/Label; only a LocalizedString label carries a
    // LocalizedText to find.
    Engine::Object* label = button->GetObject()->Find("Face/Label");
    return card.Add<DailyVerseCard>(DailyVerseCard::Parts{
        .button = button, .stateText = label->GetComponent<Engine::LocalizedText>()});
}

} // namespace Halvane::Quillory
