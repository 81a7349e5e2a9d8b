#pragma once
// Keeps the banner's room at the bottom of a safe-area layout: the bottom band grows by the
// banner's height, so the banner never covers the board or a button.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Game/Layout/SafeAreaLayout.h"

namespace Halvane::Quillory {

class SafeAreaBottomLayoutBannerAdControl : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<SafeAreaLayout> safeAreaLayout;
        Engine::Ref<Engine::Object> bannerAdSpacehold; // fills the banner's room (may be none)
    };
    explicit SafeAreaBottomLayoutBannerAdControl(Parts parts) : m_parts(std::move(parts)) {}

    float bottomHeight = 0;            // the bottom area's own height, canvas units
    float bannerAdPaddingHeight = 200; // the banner's room, canvas units

    void Apply();

protected:
    void Awake() override { Apply(); }

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
