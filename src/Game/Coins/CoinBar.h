#pragma once
// The coin counter: shows the saved balance and follows every OnCoinUpdated. A change seen while
// the counter is on screen flashes the difference ("+30", "-20") and counts the number up or
// down to the new balance; a counter that is not on screen takes the new balance at once.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"

#include <any>
#include <cstdint>

namespace Halvane::Quillory {

class CoinBar : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> text;                  // the shown balance
        Engine::Ref<Engine::CanvasGroup> addCoinAnimFade; // the flash of the change
        Engine::Ref<Engine::Label> addCoinAnimText;
    };
    explicit CoinBar(const Parts& parts)
        : text(parts.text), addCoinAnimFade(parts.addCoinAnimFade),
          addCoinAnimText(parts.addCoinAnimText) {}

    // Set in the editor.
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::CanvasGroup> addCoinAnimFade;
    Engine::Ref<Engine::Label> addCoinAnimText;

protected:
    void Awake() override;

private:
    void OnCoinUpdated(const std::any& param);
    void ShowNumber(std::int32_t coins);

    std::int32_t m_uicoin = -1; // the balance shown
    Engine::SequenceRef anim;   // the running flash; it dies with the counter
};

} // namespace Halvane::Quillory
