#pragma once
// What the test ad network draws: the full-screen test ad over everything (it takes every touch
// while it shows, so the game below cannot be touched) and the bottom banner. It lives on a
// canvas of its own that survives scene changes and sorts above every other, and it runs the
// network's clock once per frame. It also passes the app's focus changes on to the network.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/ApplicationFocus.h"

namespace Engine {

class Button;
class Canvas;
class Image;
class Label;
class Object;
class RectTransform;
class TestAdNetwork;
class VerticalGradient;

class TestAdScreen final : public Component, public IApplicationFocusHandler {
public:
    static constexpr int k_sortingOrder = 30000;

    // Builds the screen in the persistent scene for this network.
    static TestAdScreen* Create(TestAdNetwork* network);
    // The network is going away: the screen stops asking it.
    void Detach() { m_network = nullptr; }

    void OnApplicationFocus(bool hasFocus) override;

protected:
    void Update() override;

private:
    void ShowFullScreenAd();
    void ShowBanner();

    TestAdNetwork* m_network = nullptr;
    Ref<Canvas> m_canvas;
    // The full-screen ad.
    Ref<Object> m_fullScreen;
    Ref<VerticalGradient> m_creative;
    Ref<Label> m_title;
    Ref<Label> m_message;
    Ref<Object> m_countdown;
    Ref<Label> m_countdownText;
    Ref<Button> m_close;
    Ref<Button> m_learnMore;
    Ref<RectTransform> m_progress;
    // The banner.
    Ref<Object> m_banner;
    Ref<Label> m_bannerBadge;
    Ref<Label> m_bannerText;
};

} // namespace Engine
