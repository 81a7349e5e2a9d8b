/*
 * Puts the ad network on screen and gives it its frame loop. Update() ticks the network and then
 * redraws the full-screen ad and the banner from the network's state; the screen keeps no ad state
 * of its own. Button presses and focus changes go the other way, as calls on the network. The
 * visible parts come from a template and may be null, so they are checked before use.
 */
#include "Engine/Services/Desktop/TestAdScreen.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/VerticalGradient.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

const char* TitleOf(AdFormat format) {
    switch (format) {
    case AdFormat::Rewarded:
        return "Rewarded test ad";
    case AdFormat::Interstitial:
        return "Interstitial test ad";
    default:
        return "App-open test ad";
    }
}

// Seconds are rounded up: with 14.8 s left it says 15, and 0 appears only at the end. A rewarded
// ad adds the warning about closing early once it can be closed, from 5 s on.
std::string MessageOf(const TestAdNetwork::Showing& ad) {
    const int left = int(std::ceil(std::max(0.0, ad.duration - ad.elapsed)));
    if (ad.format == AdFormat::Rewarded) {
        if (ad.rewardEarned)
            return "Reward earned! Close the ad to collect it.";
        std::string message =
            "Watch to the end to earn your reward: " + std::to_string(left) + " s";
        return ad.canClose ? message + "\nClosing now earns nothing." : message;
    }
    if (ad.format == AdFormat::Interstitial)
        return ad.canClose ? "Thanks for watching. The game goes on when you close this ad."
                           : "A short break between puzzles.";
    return "Welcome back! Close this ad to return to the game.";
}

void SetActive(Object* part, bool active) {
    if (part)
        part->SetActive(active);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

TestAdScreen::TestAdScreen(TestAdNetwork* network, const Parts& parts)
    : m_network(network), m_parts(parts) {}

// Without a template the parts stay empty: nothing is drawn, but the component still ticks the
// network. Both areas start hidden, and Update() shows them when there is something to show.
TestAdScreen* TestAdScreen::Create(TestAdNetwork* network) {
    ConstructionBatch batch;
    auto* root = Object::Create("TestAdNetwork");
    Object::DontDestroyOnLoad(root);
    root->Transform().Stretch();
    root->AddComponent<Canvas>()->sortingOrder = k_sortingOrder;
    Parts parts = s_template ? s_template(root) : Parts{};
    SetActive(parts.fullScreen.Get(), false);
    SetActive(parts.banner.Get(), false);
    return root->AddComponent<TestAdScreen>(network, parts);
}

// The network is checked at each press, not once here, because it can be detached while the
// buttons live on. The close button passes false, since the default would force the ad shut before
// it may be closed.
void TestAdScreen::Awake() {
    if (m_parts.close)
        Listen(m_parts.close->Clicked, [this] {
            if (m_network)
                m_network->CloseAd(false);
        });
    if (m_parts.learnMore)
        Listen(m_parts.learnMore->Clicked, [this] {
            if (m_network)
                m_network->ClickAd();
        });
}

void TestAdScreen::OnApplicationFocus(bool hasFocus) {
    if (m_network)
        m_network->SetAppFocus(hasFocus);
}

// Ticking comes first so that the frame shows the state after this step's answers and events.
// Unscaled time keeps ads and loads running when the game's own time is slowed or stopped.
void TestAdScreen::Update() {
    if (!m_network)
        return;
    m_network->Tick(Time::unscaledDeltaTime);
    ShowFullScreenAd();
    ShowBanner();
}

void TestAdScreen::ShowFullScreenAd() {
    auto ad = m_network->ShowingAd();
    SetActive(m_parts.fullScreen.Get(), bool(ad));
    if (!ad)
        return;
    if (m_parts.creative) {
        // Formats numbered above 2 share the third pair of colours, which keeps the index inside
        // the range used here.
        const Gradient& colours = m_parts.creativeColours[std::min(int(ad->format), 2)];
        m_parts.creative->SetColors(colours.top, colours.bottom);
    }
    SetText(m_parts.title, TitleOf(ad->format));
    SetText(m_parts.message, MessageOf(*ad));
    const double left = std::max(0.0, ad->duration - ad->elapsed);
    SetText(m_parts.countdownText, std::to_string(int(std::ceil(left))));
    // The countdown and the close button are never active together: one replaces the other when
    // the ad becomes closable.
    SetActive(m_parts.countdown.Get(), !ad->canClose);
    SetActive(m_parts.close ? m_parts.close->GetObject() : nullptr, ad->canClose);
    if (auto* progress = m_parts.progress.Get()) {
        // After 2 of 5 s the share is 0.4, so a track 500 wide gets a bar of 200. The share stops
        // at 1 when the ad stays open past its end, and a duration of 0 counts as finished.
        const double done = ad->duration > 0 ? std::min(1.0, ad->elapsed / ad->duration) : 1;
        auto* track = progress->ParentTransform();
        progress->sizeDelta.x = track ? track->LocalRect().width * float(done) : 0;
    }
}

void TestAdScreen::ShowBanner() {
    auto size = m_network->BannerOnScreen();
    Object* banner = m_parts.banner.Get();
    if (!banner)
        return;
    banner->SetActive(bool(size));
    if (!size)
        return;
    // The banner is size.height dp high on the device's screen, across its whole width, above
    // its unsafe bottom border.
    const auto* canvas = GetComponent<Canvas>();
    // Canvas units per pixel depend on this factor, so pixel values below are divided by it.
    // Without a canvas, a reference of 1080 by 1920 is assumed.
    const float scale =
        Canvas::ScaleFactorFor(Runtime::Current().ScreenSize(),
                               canvas ? canvas->referenceResolution : Vector2{1080, 1920});
    // Falls back to 160 like the network's adaptive size, so both convert dp the same way.
    const float dpi = DeviceInfo::Instance().Dpi() > 0 ? DeviceInfo::Instance().Dpi() : 160;
    auto& t = banner->Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 0};
    // From dp to pixels to canvas units: 64 dp at 420 dpi are 168 pixels, which at a scale of 1.5
    // are 112 units. With the pivot on the bottom edge, the banner grows upwards from the safe
    // border.
    t.sizeDelta = {0, size->height * dpi / 160 / scale};
    t.anchoredPosition = {0, std::max(0.0f, Screen::SafeArea().y) / scale};
    SetText(m_parts.bannerText, "Quillory test banner  " + std::to_string(size->width) + " × " +
                                    std::to_string(size->height));
}

} // namespace Engine
