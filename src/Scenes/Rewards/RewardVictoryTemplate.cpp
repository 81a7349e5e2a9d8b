/*
 * Builds the reward screen around its middle: confetti and a title banner, the coin amount, a lead
 * button for the tripled reward and a plain receive button. Each of these four blocks has its own
 * canvas group, so the view can fade them in separately. The amount label starts empty and goes to
 * the view with the buttons and the two faces of the lead button's icon. The view component is
 * added last, when all of its parts exist.
 */
#include "Scenes/Rewards/RewardVictoryTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/TopBar.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {

using Engine::LocalizedString;
using Engine::Object;
namespace Palette = Style::Palette;

constexpr float k_coin = 150;

// Pieces of paper in the word colours, scattered around the title: x, y (from the block's top
// left), width, height and turn.
struct Piece {
    float x, y, w, h, turn;
};
// The positions are centres inside the 900 by 440 block that Create makes, so they have to be
// revised if that block changes size.
constexpr Piece k_confetti[] = {
    {60, 70, 46, 22, 20},   {170, 30, 22, 22, 0},    {290, 86, 40, 18, -30},
    {400, 24, 20, 44, 15},  {520, 70, 44, 20, 40},   {640, 28, 24, 24, 45},
    {760, 80, 42, 20, -15}, {850, 170, 22, 40, 30},  {40, 230, 22, 40, -20},
    {120, 360, 44, 20, 10}, {260, 400, 22, 22, 45},  {400, 370, 40, 18, -40},
    {540, 410, 24, 44, 25}, {680, 372, 44, 20, -10}, {810, 330, 22, 22, 0},
};

void Confetti(Object* block) {
    Object* confetti = Kit::Node(block, "Confetti", Place::Fill());
    int colour = 0;
    for (const Piece& p : k_confetti) {
        Object* piece = Kit::Node(confetti, "Piece", Place::Centred(p.x, p.y, p.w, p.h));
        // The colours repeat in order when there are more pieces than word colours. The corner
        // radius is a third of the shorter side, so a piece of 46 by 22 gets about 7.3 and stays a
        // rounded strip.
        Kit::Shape(piece, Style::WordColors[std::size_t(colour++) % Style::WordColors.size()],
                   std::min(p.w, p.h) / 3);
        piece->Transform().localRotation = p.turn;
    }
}

} // namespace

RewardVictoryView* RewardVictoryTemplate::Create(Object* parent) {
    Kit::ViewFrame view(parent, "RewardVictoryView");
    Object* root = view.Root();

    // Only the place for the coin counter is made here. The bar object is a temporary, as nothing
    // else is added to it.
    Kit::TopBar(root).CoinBarPlace(Kit::TopBar::At::Start);

    Object* victory = Kit::Node(root, "Victory", Place::Middle(0, -360, 900, 440));
    auto* victoryFade = victory->AddComponent<Engine::CanvasGroup>();
    // The confetti is made before the banner, so the banner lies over the pieces that reach behind
    // it.
    Confetti(victory);
    Object* banner = Kit::Card(victory, "Banner", Place::Middle(0, 20, 820, 170), 85);
    Kit::Text(banner, "Title", Place::Fill(), LocalizedString("Rewards", "rewardTitle"),
              Style::Face::Title, Style::TypeSize::ScreenTitle, Palette::PrimaryText);

    Object* coins = Kit::Node(root, "Coins", Place::Middle(0, 40, 720, 200));
    auto* coinFade = coins->AddComponent<Engine::CanvasGroup>();
    // The coin's centre is at 75 + 80 = 155, so it spans 80 to 230. The amount starts at 150 + 120
    // = 270, which leaves 40 between them.
    Kit::Coin(coins, {k_coin / 2 + 80, 100}, k_coin);
    auto* amount = Kit::Text(coins, "Amount", Place::Fill(k_coin + 120, 0, 40, 0), std::string(),
                             Style::Face::Title, Style::TypeSize::Amount, Palette::PrimaryText,
                             Engine::HorizontalAlignment::Left);
    amount->SetWrapping(false);

    Engine::Button* triple = Kit::PillButton(root, "ReceiveThreeTimes",
                                             Place::Middle(0, 330, 640, Style::PillHeight::Lead),
                                             LocalizedString("Rewards", "tripleReward"));
    auto* tripleFade = triple->GetObject()->AddComponent<Engine::CanvasGroup>();
    // The video sign, or while no video is ready a spinner in its place.
    Kit::PillIcon(triple, [](Object* sign, float side) {
        Icons::Video(Kit::Node(sign, "Video", Place::Fill()), side);
        Kit::Spinner(sign, Place::Middle(0, 0, side * 0.8f, side * 0.8f));
    });
    Kit::FaceOf(triple)
        ->Find("Row/Label")
        ->GetComponent<Engine::Label>()
        ->SetFontSize(Style::TypeSize::ScreenTitle);
    // These paths rely on the node names the kit gives a pill and on the two faces made above, so
    // the lookups must come after PillIcon. A renamed node would break them without a compile
    // error.
    Object* adAvailable = Kit::FaceOf(triple)->Find("Row/Icon/Video");
    Object* adLoading = Kit::FaceOf(triple)->Find("Row/Icon/Spinner");

    Engine::Button* receive =
        Kit::PillButton(root, "Receive", Place::Middle(0, 560, 640, Style::PillHeight::Regular),
                        LocalizedString("Rewards", "receive"), Kit::Tone::Secondary);
    auto* receiveFade = receive->GetObject()->AddComponent<Engine::CanvasGroup>();

    return view.Add<RewardVictoryView>(RewardVictoryView::Parts{.frame = view.parts,
                                                                .victoryFade = victoryFade,
                                                                .coinFade = coinFade,
                                                                .receivex3Button = triple,
                                                                .adAvailableHold = adAvailable,
                                                                .adLoadingHold = adLoading,
                                                                .receiveButton = receive,
                                                                .receivex3Fade = tripleFade,
                                                                .receiveFade = receiveFade,
                                                                .coinText = amount});
}

} // namespace Halvane::Quillory
