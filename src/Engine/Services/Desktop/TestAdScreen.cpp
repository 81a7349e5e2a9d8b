#include "Engine/Services/Desktop/TestAdScreen.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/Services/Desktop/TestAdNetwork.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Screen.h"
#include "Engine/UI/VerticalGradient.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// The network's own look: a dark stage that no game screen uses, so a test ad is never taken
// for part of the game, with a bright "Test ad" badge.
constexpr Color k_stage = Color::FromHex(0x15172B);
constexpr Color k_badge = Color::FromHex(0xFFC93C);
constexpr Color k_badgeText = Color::FromHex(0x2B2F4C);
constexpr Color k_footer = Color::FromHex(0x9EA2C0);
constexpr Color k_action = Color::FromHex(0xFF7A45);
constexpr Color k_actionEdge = Color::FromHex(0xD95A2B);
constexpr Color k_bannerBack = Color::FromHex(0xFFFFFF);
constexpr Color k_bannerLine = Color::FromHex(0xE3E4EC);
constexpr float k_margin = 48;

struct Gradient {
    Color top, bottom;
};
constexpr Gradient k_creatives[] = {
    {Color::FromHex(0xFFA94D), Color::FromHex(0xF783AC)}, // rewarded
    {Color::FromHex(0x4DABF7), Color::FromHex(0x9775FA)}, // interstitial
    {Color::FromHex(0x38D9A9), Color::FromHex(0x3BC9DB)}, // app-open
};

Object* Child(Object* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
              Vector2 position, Vector2 size) {
    auto* object = Object::Create(name, parent);
    auto& t = object->Transform();
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    t.pivot = pivot;
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return object;
}

Object* Centered(Object* parent, const char* name, Vector2 position, Vector2 size) {
    return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

Image* Shape(Object* object, float radius, Color color, bool takesTouches = false) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(ShapeSprites::RoundedRect(radius));
    image->SetType(Image::Type::Sliced);
    image->color = color;
    image->raycastTarget = takesTouches;
    return image;
}

Label* Text(Object* object, const char* family, float size, Color color, bool bold,
            HorizontalAlignment alignment = HorizontalAlignment::Center) {
    auto* label = object->AddComponent<Label>();
    label->SetFont(Font::Get(family));
    label->SetFontSize(size);
    label->SetBold(bold);
    label->color = color;
    label->SetAlignment(alignment, VerticalAlignment::Middle);
    label->raycastTarget = false;
    return label;
}

// A pill button with a darker bottom edge, as the game's primary buttons.
Button* ActionButton(Object* parent, const char* name, const char* caption, Vector2 anchor,
                     Vector2 position, Vector2 size) {
    auto* root = Child(parent, name, anchor, anchor, {0.5f, 0.5f}, position, size);
    auto* edge = Child(root, "Edge", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -5}, {0, 10});
    Shape(edge, size.y / 2, k_actionEdge);
    auto* face = Child(root, "Face", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 5}, {0, -10});
    auto* image = Shape(face, (size.y - 10) / 2, k_action, true);
    Text(Child(face, "Caption", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Quicksand", 52,
         Color::White(), true)
        ->SetText(caption);
    auto* button = face->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

// The round close button: a white disc with a cross of two bars.
Button* CloseButton(Object* parent, Vector2 position, float diameter) {
    auto* root = Child(parent, "Close", {1, 1}, {1, 1}, {1, 1}, position, {diameter, diameter});
    auto* disc = Shape(root, diameter / 2, Color::White(), true);
    for (float angle : {45.0f, -45.0f}) {
        auto* bar = Centered(root, "Bar", {}, {diameter * 0.46f, diameter * 0.09f});
        bar->Transform().localRotation = angle;
        Shape(bar, diameter * 0.045f, k_badgeText);
    }
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = disc;
    return button;
}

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

} // namespace

TestAdScreen* TestAdScreen::Create(TestAdNetwork* network) {
    ConstructionBatch batch;
    auto* root = Object::Create("TestAdNetwork");
    Object::DontDestroyOnLoad(root);
    root->Transform().Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = k_sortingOrder;
    auto* screen = root->AddComponent<TestAdScreen>();
    screen->m_network = network;
    screen->m_canvas = canvas;

    // The banner: a white strip at the bottom edge of the safe area, under the full-screen ad.
    auto* banner = Child(root, "Banner", {0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 100});
    banner->SetActive(false);
    banner->AddComponent<Image>()->color = k_bannerBack; // takes the touches that land on it
    auto* line = Child(banner, "Line", {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 3});
    line->AddComponent<Image>()->color = k_bannerLine;
    auto* bannerBadge = Child(banner, "Badge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {24, 0}, {150, 48});
    Shape(bannerBadge, 24, k_badge);
    screen->m_bannerBadge = Text(Child(bannerBadge, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}),
                                 "Quicksand", 26, k_badgeText, true);
    screen->m_bannerBadge->SetText("Test ad");
    screen->m_bannerText =
        Text(Child(banner, "Text", {0, 0}, {1, 1}, {0, 0.5f}, {190, 0}, {-214, 0}), "Quicksand", 34,
             k_badgeText, true, HorizontalAlignment::Left);
    screen->m_banner = banner;

    // The full-screen ad: an opaque stage that takes every touch.
    auto* full = Child(root, "FullScreenAd", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    full->SetActive(false);
    auto* stage = full->AddComponent<Image>();
    stage->color = k_stage;
    screen->m_fullScreen = full;

    auto* badge = Child(full, "Badge", {0, 1}, {0, 1}, {0, 1}, {k_margin, -k_margin}, {240, 80});
    Shape(badge, 40, k_badge);
    Text(Child(badge, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Quicksand", 40, k_badgeText,
         true)
        ->SetText("Test ad");

    auto* countdown =
        Child(full, "Countdown", {1, 1}, {1, 1}, {1, 1}, {-k_margin, -k_margin}, {112, 112});
    Shape(countdown, 56, Color::White().WithAlpha(0.18f));
    screen->m_countdownText =
        Text(Child(countdown, "Seconds", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Quicksand", 48,
             Color::White(), true);
    screen->m_countdown = countdown;
    screen->m_close = CloseButton(full, {-k_margin, -k_margin}, 112);
    screen->m_close->Clicked.Add([screen] {
        if (screen->m_network)
            screen->m_network->CloseAd(false);
    });

    auto* creative = Centered(full, "Creative", {0, 80}, {984, 1240});
    Shape(creative, 48, Color::White());
    screen->m_creative = creative->AddComponent<VerticalGradient>();
    // A sun over two hills: a picture that reads as an advert at a glance.
    Shape(Centered(creative, "Sun", {180, 300}, {260, 260}), 130, Color::FromHex(0xFFE8C7));
    Shape(Centered(creative, "FarHill", {-120, 60}, {700, 280}), 140,
          Color::White().WithAlpha(0.28f));
    Shape(Centered(creative, "NearHill", {150, 10}, {600, 220}), 110,
          Color::White().WithAlpha(0.4f));
    screen->m_title = Text(Centered(creative, "Title", {0, -230}, {880, 100}), "Quicksand", 72,
                           Color::White(), true);
    auto* message = Centered(creative, "Message", {0, -400}, {860, 200});
    screen->m_message = Text(message, "Lato", 42, Color::White(), false);
    screen->m_message->SetWrapping(true);
    auto* track = Child(creative, "Progress", {0, 0}, {1, 0}, {0.5f, 0}, {0, 64}, {-128, 16});
    Shape(track, 8, Color::White().WithAlpha(0.3f));
    auto* fill = Child(track, "Fill", {0, 0}, {0, 1}, {0, 0.5f}, {}, {0, 0});
    Shape(fill, 8, Color::White());
    screen->m_progress = &fill->Transform();

    screen->m_learnMore =
        ActionButton(full, "LearnMore", "Learn more", {0.5f, 0}, {0, 240}, {560, 128});
    screen->m_learnMore->Clicked.Add([screen] {
        if (screen->m_network)
            screen->m_network->ClickAd();
    });
    Text(Child(full, "Footer", {0, 0}, {1, 0}, {0.5f, 0}, {0, 90}, {-2 * k_margin, 60}), "Lato", 34,
         k_footer, false)
        ->SetText("Quillory test ad network: no real advertiser, no payment");

    return screen;
}

void TestAdScreen::OnApplicationFocus(bool hasFocus) {
    if (m_network)
        m_network->SetAppFocus(hasFocus);
}

void TestAdScreen::Update() {
    if (!m_network)
        return;
    m_network->Tick(Time::unscaledDeltaTime);
    ShowFullScreenAd();
    ShowBanner();
}

void TestAdScreen::ShowFullScreenAd() {
    auto ad = m_network->ShowingAd();
    m_fullScreen->SetActive(bool(ad));
    if (!ad)
        return;
    const auto& colours = k_creatives[std::min(int(ad->format), 2)];
    m_creative->SetColors(colours.top, colours.bottom);
    m_title->SetText(TitleOf(ad->format));
    m_message->SetText(MessageOf(*ad));
    const double left = std::max(0.0, ad->duration - ad->elapsed);
    m_countdownText->SetText(std::to_string(int(std::ceil(left))));
    m_countdown->SetActive(!ad->canClose);
    m_close->GetObject()->SetActive(ad->canClose);
    const float progress = ad->duration > 0 ? float(std::min(1.0, ad->elapsed / ad->duration)) : 1;
    auto* track = m_progress->ParentTransform();
    m_progress->sizeDelta.x = track ? track->LocalRect().width * progress : 0;
}

void TestAdScreen::ShowBanner() {
    auto size = m_network->BannerOnScreen();
    m_banner->SetActive(bool(size));
    if (!size)
        return;
    // The banner is size.height dp high on the device's screen, above its unsafe bottom border.
    const float scale =
        Canvas::ScaleFactorFor(Runtime::Current().ScreenSize(), m_canvas->referenceResolution);
    const float dpi = DeviceInfo::Instance().Dpi() > 0 ? DeviceInfo::Instance().Dpi() : 160;
    const float height = size->height * dpi / 160 / scale;
    auto& t = m_banner->Transform();
    t.sizeDelta.y = height;
    t.anchoredPosition.y = std::max(0.0f, Screen::SafeArea().y) / scale;
    m_bannerText->SetFontSize(std::clamp(height * 0.3f, 20.0f, 40.0f));
    m_bannerText->SetText("Quillory test banner  " + std::to_string(size->width) + " × " +
                          std::to_string(size->height));
}

} // namespace Engine
