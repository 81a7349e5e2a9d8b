/*
 * Builds a rounded pill at the top right of the given place, with a star at its left end and the
 * score label after it. The label starts empty and is handed to the ScoreBar component, which is
 * added last.
 */
#include "Scenes/Levels/ScoreBarTemplate.h"

#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {
constexpr float k_height = Style::TopBar::Height;
constexpr float k_star = 72;
} // namespace

ScoreBar* ScoreBarTemplate::Create(Engine::Object* place) {
    Kit::Subtree bar(place, "ScoreBar", Place::Fill());
    Engine::Object* pill = Kit::Card(
        bar, "Pill", Place::TopRight(0, 0, Style::TopBar::ScoreWidth, k_height), k_height / 2);
    // The star is centred in a square as wide as the pill is high. The label's left inset is that
    // same height, so the two never overlap.
    Icons::Star(Kit::Node(pill, "Star", Place::Centred(k_height / 2, k_height / 2, k_star, k_star)),
                k_star);
    auto* score = Kit::Text(pill, "Score", Place::Fill(k_height, 0, 28, 0), std::string(),
                            Style::Face::Title, Style::TypeSize::Button,
                            Style::Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    score->SetWrapping(false);
    return bar.Add<ScoreBar>(ScoreBar::Parts{.scoreText = score});
}

} // namespace Halvane::Quillory
