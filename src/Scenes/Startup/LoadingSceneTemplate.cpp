/*
 * Builds the loading screen's objects and ends by attaching a GameLoader that is handed the pieces
 * made before it. The scene name is only passed on to that loader. The verse and author labels
 * begin empty, and the loader gets both, together with the bar and the two fade groups.
 */
#include "Scenes/Startup/LoadingSceneTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/Logo.h"
#include "Scenes/Startup/VersionLabel.h"

namespace Halvane::Quillory {

GameLoader* LoadingSceneTemplate::Create(const std::string& gameScene) {
    Kit::CanvasFrame canvas("LoadingCanvas");

    Engine::Object* logo = Kit::Logo(canvas, Place::Middle(0, -520, 880, 130));
    auto* logoFade = logo->AddComponent<Engine::CanvasGroup>();

    Engine::Object* panel =
        Kit::Node(canvas, "VersePanel", Place::Middle(0, -60, Style::k_contentWidth, 640));
    // Sitting on the panel rather than on the card, one group fades card, verse and author
    // together.
    auto* panelFade = panel->AddComponent<Engine::CanvasGroup>();
    Engine::Object* card = Kit::Card(panel, "Card", Place::Fill());
    // The verse ends 150 units above the card's bottom and the author line fills 56 to 116, which
    // leaves 34 between them.
    auto* verse = Kit::Text(card, "Verse", Place::Fill(60, 60, 60, 150), std::string(),
                            Style::Face::Body, Style::TypeSize::Quotation);
    verse->SetLineSpacing(1.15f);
    verse->SetFontSizeRange(Style::TypeSize::Small, Style::TypeSize::Quotation);
    verse->SetAutoSizing(true);
    auto* author =
        Kit::Text(card, "Author", Place::Bottom(56, 60, 60), std::string(), Style::Face::BodyBold,
                  Style::TypeSize::Small, Style::Palette::SecondaryText);

    // A slim rounded bar: the track, and the fill that grows from its left edge.
    Engine::Object* bar = Kit::Node(canvas, "LoadingBar", Place::Middle(0, 420, 620, 28));
    // Radius 14 is half the height of 28, so the ends are fully round.
    Kit::Shape(bar, Style::Palette::Card, 14);
    Engine::Object* fill = Kit::Node(bar, "Fill", Place::Fill());
    Kit::Shape(fill, Style::Palette::Primary, 14);
    auto* loadingBar = bar->AddComponent<LoadingBar>(LoadingBar::Parts{.fill = &fill->Transform()});

    VersionLabel::Create(canvas);

    return canvas.Add<GameLoader>(GameLoader::Parts{.gameScene = gameScene,
                                                    .logo = logoFade,
                                                    .loadingBar = loadingBar,
                                                    .verseText = verse,
                                                    .authorText = author,
                                                    .versePanelFade = panelFade});
}

} // namespace Halvane::Quillory
