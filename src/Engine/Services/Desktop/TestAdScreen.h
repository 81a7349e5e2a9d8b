#pragma once
// What the test ad network shows: the full-screen test ad over everything (it takes every touch
// while it shows, so the game below cannot be touched) and the bottom banner. It lives on a
// canvas of its own that survives scene changes and sorts above every other, runs the network's
// clock once per frame and passes the app's focus changes on to the network.
//
// Its look is a template the game installs (SetTemplate) before the network first needs the
// screen; without one the screen still runs the network but draws nothing.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/ApplicationFocus.h"
#include "Engine/Math/Color.h"

#include <array>
#include <functional>

namespace Engine {

class Button;
class Canvas;
class Label;
class Object;
class RectTransform;
class TestAdNetwork;
class VerticalGradient;

class TestAdScreen final : public Component, public IApplicationFocusHandler {
public:
    static constexpr int k_sortingOrder = 30000;

    struct Gradient {
        Color top, bottom;
    };
    // Every part may be none.
    struct Parts {
        Ref<Object> fullScreen; // shown while a full-screen ad is on screen
        Ref<VerticalGradient> creative;
        std::array<Gradient, 3> creativeColours; // rewarded, interstitial, app-open
        Ref<Label> title;
        Ref<Label> message;
        Ref<Object> countdown; // shown until the ad may be closed
        Ref<Label> countdownText;
        Ref<Button> close; // shown once it may be
        Ref<Button> learnMore;
        Ref<RectTransform> progress; // its width follows the ad's progress along its parent
        Ref<Object> banner; // placed at the bottom of the safe area, at the banner's height
        Ref<Label> bannerText;
    };
    // Builds the screen's parts under root, the screen's own full-screen canvas object.
    using Template = std::function<Parts(Object* root)>;
    static void SetTemplate(Template screenTemplate) { s_template = std::move(screenTemplate); }

    TestAdScreen(TestAdNetwork* network, const Parts& parts);

    // Builds the screen in the persistent scene for this network.
    static TestAdScreen* Create(TestAdNetwork* network);
    // The network is going away: the screen stops asking it.
    void Detach() { m_network = nullptr; }

    void OnApplicationFocus(bool hasFocus) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowFullScreenAd();
    void ShowBanner();

    static inline Template s_template;
    TestAdNetwork* m_network;
    Parts m_parts;
};

} // namespace Engine
