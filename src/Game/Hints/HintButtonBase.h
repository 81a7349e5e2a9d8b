#pragma once
// What the four hint buttons share: the price, the coin check and the payment, and the look
// (price chip or free chip, normal or grey icon). A subclass says whether a use is possible and
// carries it out in UseHint; it is paid for only when it happened.
//
// A click on a paid hint with too few coins shows the not-enough-coins toast and opens the coin
// store instead. A button has no level to work on until the first level load reaches it, so it
// takes no clicks until then. The price is 0 until SetCost: such a hint is free.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Game/Sound/SoundId.h"

#include <any>

namespace Halvane::Quillory {

class HintButtonBase : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Label> costText;
        Engine::Ref<Engine::Object> costLabel;  // shown while the hint has a price
        Engine::Ref<Engine::Object> freeLabel;  // shown while it is free
        Engine::Ref<Engine::Object> normalIcon; // shown while it can be paid for
        Engine::Ref<Engine::Object> grayIcon;   // shown while it cannot, or cannot be used
    };
    explicit HintButtonBase(Parts parts)
        : _button(std::move(parts.button)), _costText(std::move(parts.costText)),
          _costLabel(std::move(parts.costLabel)), _freeLabel(std::move(parts.freeLabel)),
          _normalIcon(std::move(parts.normalIcon)), _grayIcon(std::move(parts.grayIcon)) {}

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
    Engine::Button* Button() const { return _button.Get(); }

protected:
    // Subclasses subscribe to the level's events here, after calling this.
    void Awake() override;
    void PlaySound(SoundId sound) const;

private:
    void TryUseHint();
    void OnCoinUpdated(const std::any&) { UpdateUI(); }

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _costText;
    Engine::Ref<Engine::Object> _costLabel;
    Engine::Ref<Engine::Object> _freeLabel;
    Engine::Ref<Engine::Object> _normalIcon;
    Engine::Ref<Engine::Object> _grayIcon;
    int m_cost = 0;
    bool m_interactable = false;
};

} // namespace Halvane::Quillory
