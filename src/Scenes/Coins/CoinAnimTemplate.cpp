/*
 * Builds the layer on which CoinAnim plays: a dimming that starts at alpha 0, a holder for the
 * coins and a function that makes one coin on demand. The target counter is passed through
 * untouched.
 */
#include "Scenes/Coins/CoinAnimTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

CoinAnim* CoinAnimTemplate::Create(Engine::Object* parent, Engine::RectTransform* coinbar) {
    Kit::ViewFrame view(parent, "CoinAnim");
    view.parts.fadeComponent->alpha = 1; // the shower fades its dimming, not itself
    view.parts.fadeComponent->blocksRaycasts = false;
    // The scrim's colour, faded in to a lighter dimming by the shower itself.
    auto* dim =
        Kit::Shape(Kit::Node(view, "Dim", Place::Fill()), Style::Palette::Scrim.WithAlpha(0), 0);
    // Having no size, the holder is a single point, so a coin made at {0, 0} under it starts at
    // the screen's middle.
    Engine::Object* holder = Kit::Node(view, "Coins", Place::Middle(0, 0, 0, 0));
    return view.Add<CoinAnim>(
        CoinAnim::Parts{.view = view.parts,
                        .coinbar = coinbar,
                        .coinholder = &holder->Transform(),
                        .backgroundImg = dim,
                        .coinPrefab = [](Engine::Object* coinParent) {
                            Engine::Object* coin = Kit::Coin(coinParent, {0, 0}, k_coinDiameter);
                            coin->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
                            // Coins are handed out inactive; whoever calls the function has to
                            // activate them.
                            coin->SetActive(false);
                            return &coin->Transform();
                        }});
}

} // namespace Halvane::Quillory
