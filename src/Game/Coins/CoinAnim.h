#pragma once
// The coin shower around every coin credit: the screen dims, eight coins burst out from the
// middle and fly into the coin counter. It opens and closes through the view manager without
// touching the view stack; the opening's callback runs when the shower is over. With reduced
// motion (Engine/Tweens/Motion.h) it is brief and still: the coins glow up round the counter and
// fade, in under a second.
//
//   ViewManager::Instance()->OpenIndependently<CoinAnim>(
//       [] { ViewManager::Instance()->CloseIndependently<CoinAnim>(); });
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/Image.h"
#include "Game/Shell/ViewBase.h"

#include <functional>
#include <vector>

namespace Halvane::Quillory {

class CoinAnim : public ViewBase {
public:
    static constexpr int k_coinCount = 8;
    // Builds one coin under a parent; the coin carries a canvas group.
    using CoinTemplate = std::function<Engine::RectTransform*(Engine::Object* parent)>;

    struct Parts {
        ViewParts view;
        Engine::Ref<Engine::RectTransform> coinbar;    // where the coins fly to (may be none)
        Engine::Ref<Engine::RectTransform> coinholder; // the coins' parent
        Engine::Ref<Engine::Image> backgroundImg;      // the dimming
        CoinTemplate coinPrefab;
    };
    explicit CoinAnim(const Parts& parts) : ViewBase(parts.view), m_parts(parts) {}

    // The scene's coin shower, found once (inactive objects included) and kept.
    static CoinAnim* Instance();

    void OpenAnim(Callback onAnimCompleted) override;
    // Ends the shower at once: the callback runs now and the view hides.
    void CloseAnim(Callback onAnimCompleted) override;
    void SetData(const std::any&) override {}

private:
    void OpenBriefly(Callback onAnimCompleted);
    // The counter the coins fly to: the coinbar part while it is on screen, else the last coin
    // counter on screen (the store's over the menu's).
    Engine::RectTransform* Target() const;

    static inline Engine::Ref<CoinAnim> s_instance;
    const Parts m_parts;
    std::vector<Engine::Ref<Engine::RectTransform>> m_coins;
    Engine::SequenceRef m_anim; // it dies with the view
};

} // namespace Halvane::Quillory
