#pragma once
// The coin counter: shows the balance and follows each change of it (Wallet::Changed). A change
// seen while the counter is on screen flashes the difference ("+30", "-20") and counts the number
// up or down to the new balance; a counter that is not on screen takes the new balance at once.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"

#include <cstdint>

namespace Halvane::Quillory {

class CoinBar : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> text;                  // the shown balance
        Engine::Ref<Engine::CanvasGroup> addCoinAnimFade; // the flash of the change
        Engine::Ref<Engine::Label> addCoinAnimText;
    };
    explicit CoinBar(const Parts& parts) : m_parts(parts) {}

protected:
    void Awake() override;

private:
    void OnBalanceChanged(std::int32_t coins);
    void ShowNumber(std::int32_t coins);

    const Parts m_parts;
    std::int32_t m_uicoin = -1; // the balance shown
    Engine::SequenceRef m_anim; // the running flash; it dies with the counter
};

} // namespace Halvane::Quillory
