#pragma once
// The main menu's "Daily verse" card: today's state (to play, or solved) and the days in a row,
// shown afresh whenever the menu shows it; a press opens the day's puzzle on the board.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/Button.h"

namespace Halvane::Quillory {

class DailyVerseCard : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::LocalizedText> stateText; // "Daily" toPlay / solved, with "amount"
    };
    explicit DailyVerseCard(const Parts& parts) : m_parts(parts) {}

    // Shows the state of the day to play now.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

private:
    void Play();

    const Parts m_parts;
};

} // namespace Halvane::Quillory
