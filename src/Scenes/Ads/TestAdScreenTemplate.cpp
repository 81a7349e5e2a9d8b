/*
 * Builds a banner and a full-screen ad under one root and returns the parts that a TestAdScreen
 * needs. The banner is made first, so the full-screen stage lies over it. Texts that depend on the
 * ad start empty, while the badges, the button and the footer have fixed strings. Build
 * deactivates neither face, which leaves their visibility to whoever receives the parts.
 */
#include "Scenes/Ads/TestAdScreenTemplate.h"

#include "Engine/UI/VerticalGradient.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {

using Engine::Object;
namespace Palette = Style::Palette;

constexpr float k_corner = 112; // the countdown disc and the close button
constexpr Engine::Vector2 k_creative{Style::k_contentWidth, 1240};

void BuildBanner(Object* root, Engine::TestAdScreen::Parts& parts) {
    // Its height is the banner's own, set while it shows; it takes the touches that land on it.
    Object* banner = Kit::Node(root, "Banner", Place::Bottom(0, 120));
    Kit::Shape(banner, Palette::Light, 0)->raycastTarget = true;
    Kit::Shape(Kit::Node(banner, "Line", Place::Top(0, 3)), Palette::Chip, 0);
    Object* badge = Kit::Node(banner, "Badge", Place::MiddleLeft(24, 150, 48));
    // The radius is half the badge's height of 48, which rounds its ends fully.
    Kit::Shape(badge, Palette::Coin, 24);
    Kit::Text(badge, "Text", Place::Fill(), std::string("Test ad"), Style::Face::Title, 26);
    parts.banner = banner;
    // The badge ends at 24 + 150 = 174, so the inset of 196 leaves 22 between it and the text.
    parts.bannerText =
        Kit::Text(banner, "Text", Place::Fill(196, 0, 24, 0), std::string(), Style::Face::Title,
                  Style::TypeSize::Small, Palette::PrimaryText, Engine::HorizontalAlignment::Left);
}

void BuildCreative(Object* full, Engine::TestAdScreen::Parts& parts) {
    // Offsets from the middle grow downwards: the creative lies 80 above the centre and reaches
    // from -700 to 540.
    Object* creative =
        Kit::Node(full, "Creative", Place::Middle(0, -80, k_creative.x, k_creative.y));
    Kit::Shape(creative, Palette::Light, 48);
    parts.creative = creative->AddComponent<Engine::VerticalGradient>();
    // Three pairs of gradient colours; the highest index used is 11, so WordColors must keep at
    // least 12 entries.
    parts.creativeColours = {{{Style::WordColors[1], Style::WordColors[9]},
                              {Style::WordColors[5], Style::WordColors[7]},
                              {Style::WordColors[4], Style::WordColors[11]}}};
    // A sun over two hills: a picture that reads as an advert at a glance.
    Kit::Shape(Kit::Node(creative, "Sun", Place::Middle(180, -300, 260, 260)),
               Palette::BackgroundTop, 130);
    Kit::Shape(Kit::Node(creative, "FarHill", Place::Middle(-120, -60, 700, 280)),
               Palette::Light.WithAlpha(0.28f), 140);
    // Made after the far hill and more opaque, so it is drawn in front. Its radius is half its
    // height, as with the far hill and the sun.
    Kit::Shape(Kit::Node(creative, "NearHill", Place::Middle(150, -10, 600, 220)),
               Palette::Light.WithAlpha(0.4f), 110);
    // Centred at 230 and 100 high, the title starts at 180, clear of the near hill's lower edge at
    // 100.
    parts.title = Kit::Text(creative, "Title", Place::Middle(0, 230, 880, 100), std::string(),
                            Style::Face::Title, Style::TypeSize::ScreenTitle, Palette::OnColour);
    parts.message = Kit::Text(creative, "Message", Place::Middle(0, 400, 860, 200), std::string(),
                              Style::Face::Body, Style::TypeSize::Body, Palette::OnColour);
    // The box is 200 high, from 300 to 500, and leaves room for several lines.
    parts.message->SetWrapping(true);
    Object* track = Kit::Node(creative, "Progress", Place::Bottom(64, 16, 64));
    Kit::Shape(track, Palette::Light.WithAlpha(0.3f), 8);
    // Starts with no width, as an empty bar; its transform is handed over as progress so that it
    // can be widened.
    Object* fill = Kit::Node(track, "Fill", Place::Rect(0, 0, 0, 16));
    Kit::Shape(fill, Palette::Light, 8);
    parts.progress = &fill->Transform();
}

} // namespace

Engine::TestAdScreen::Parts TestAdScreenTemplate::Build(Object* root) {
    Engine::TestAdScreen::Parts parts;
    BuildBanner(root, parts);

    // The full-screen ad, over the banner: an opaque stage that takes every touch.
    Object* full = Kit::Node(root, "FullScreenAd", Place::Fill());
    Kit::Shape(full, Palette::AdStage, 0)->raycastTarget = true;
    parts.fullScreen = full;
    Object* badge =
        Kit::Node(full, "Badge", Place::Rect(Style::k_margin, Style::k_margin, 240, 80));
    Kit::Shape(badge, Palette::Coin, 40);
    Kit::Text(badge, "Text", Place::Fill(), std::string("Test ad"), Style::Face::Title, 40);

    // The countdown and the close button share this corner at the same size and place, so one can
    // stand in for the other.
    Object* corner = Kit::Node(
        full, "Corner", Place::TopRight(Style::k_margin, Style::k_margin, k_corner, k_corner));
    Object* countdown = Kit::Node(corner, "Countdown", Place::Fill());
    // Half of 112 is a radius of 56, which makes the square a disc.
    Kit::Shape(countdown, Palette::Light.WithAlpha(0.18f), k_corner / 2);
    parts.countdown = countdown;
    parts.countdownText = Kit::Text(countdown, "Seconds", Place::Fill(), std::string(),
                                    Style::Face::Title, 48, Palette::OnColour);
    parts.close = Kit::RoundButton(corner, "Close", {k_corner / 2, k_corner / 2}, k_corner);
    Icons::Cross(Kit::FaceOf(parts.close.Get()), k_corner);

    BuildCreative(full, parts);
    // This band lies 176 to 304 above the bottom edge and the footer 60 to 120, which leaves 56
    // between them.
    Object* actions = Kit::Node(full, "Actions", Place::Bottom(176, 128));
    parts.learnMore = Kit::PillButton(actions, "LearnMore", Place::Middle(0, 0, 560, 128),
                                      std::string("Learn more"));
    Kit::Text(full, "Footer", Place::Bottom(60, 60, Style::k_margin),
              std::string("Quillory test ad network: no real advertiser, no payment"),
              Style::Face::Body, Style::TypeSize::Small, Palette::Disabled);
    return parts;
}

} // namespace Halvane::Quillory
