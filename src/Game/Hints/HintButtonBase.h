#pragma once
// What the four hint buttons share: the price, the coin check and the payment, the look (price
// chip or free chip, normal or grey icon), and the level in play. A subclass says whether a use
// is possible and carries it out in UseHint; it is paid for only when it happened.
//
// The base follows the board's events and hands them to the subclass: OnLevelLoaded for each
// level loaded (and at once for the level in play when the button first wakes after it), then
// the button takes clicks; OnWordFound for each word found. A button has no level to work on
// until the first level load reaches it, so it takes no clicks until then.
//
// A click on a paid hint with too few coins shows the not-enough-coins toast and opens the coin
// store instead. The price is 0 until SetCost: such a hint is free.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Game/Sound/SoundId.h"

#include <memory>

namespace Halvane::Quillory {

class HintButtonBase : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<GameplaceEventsHandler> eventsHandler; // the board's
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Label> costText;
        Engine::Ref<Engine::Object> costLabel;  // shown while the hint has a price
        Engine::Ref<Engine::Object> freeLabel;  // shown while it is free
        Engine::Ref<Engine::Object> normalIcon; // shown while it can be paid for
        Engine::Ref<Engine::Object> grayIcon;   // shown while it cannot, or cannot be used
    };
    explicit HintButtonBase(Parts parts) : m_parts(std::move(parts)) {}

    void SetCost(int cost);
    void SetInteractable(bool interactable);
    // Shows the chips and icons for the price, the balance and whether a use is possible.
    void UpdateUI();
    // Raised after each use that happened, once it is paid for.
    Engine::Event<> Used;

    // Carries out one use; true when it happened. Touches no coins.
    virtual bool UseHint() = 0;

    int Cost() const { return m_cost; }
    bool IsInteractable() const { return m_interactable; }
    Engine::Button* Button() const { return m_parts.button.Get(); }

protected:
    void Awake() final;
    // A level was loaded: the subclass makes ready for it (CurrentState is that level's).
    virtual void OnLevelLoaded(GameplaceState& state) = 0;
    // Word index of the level in play was found.
    virtual void OnWordFound(int) {}

    // The level in play; none before the first load.
    GameplaceState* CurrentState() const { return m_currentState.get(); }
    GameplaceEventsHandler* EventsHandler() const { return m_parts.eventsHandler.Get(); }
    void PlaySound(SoundId sound) const;

private:
    void TryUseHint();
    void ShowLook(int balance);

    const Parts m_parts;
    std::shared_ptr<GameplaceState> m_currentState;
    int m_cost = 0;
    bool m_interactable = false;
};

} // namespace Halvane::Quillory
