/*
 * Builds the playing screen: top bar, quotation, board, hint places and the controller that ties
 * them together. The Make functions each build one subtree and return its component; CreateBoard
 * calls them in painting order and hands the results to the controller, and Create wraps the board
 * in the full view. The spawners and the letter grid receive maker functions instead, so that they
 * can create lines, dots and cells as needed. Several places are found again by object name, so
 * those names are part of the contract.
 */
#include "Scenes/Board/GameplaceTemplate.h"

#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/VerticalGradient.h"
#include "Game/Ads/GameplaceInterstitialAdPlacement.h"
#include "Game/Board/CorrectAnim.h"
#include "Game/Board/CorrectLineSpawner.h"
#include "Game/Board/DragLineComponent.h"
#include "Game/Board/GameplaceKeyboard.h"
#include "Game/Board/HintDotSpawner.h"
#include "Game/Board/HintLineComponent.h"
#include "Game/Board/QuestionPanelManager.h"
#include "Game/Board/RandomColorList.h"
#include "Game/Board/SelectedLetterLabel.h"
#include "Game/Settings/SettingsButton.h"
#include "Game/Shell/HomeButton.h"
#include "Scenes/Ads/RewardAdBonusInPlayingTemplate.h"
#include "Scenes/Board/WordMarkPictures.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/TopBar.h"

#include <string>

namespace Halvane::Quillory {

namespace {

using namespace Engine;
namespace Palette = Style::Palette;

// The column of the quotation and the board, from the middle of the 1080 × 1920 canvas.
// From the top of the 1080 × 1920 canvas: the top bar 58 … 146, the quotation 170 … 506, the
// pill (or a message) 518 … 602, the board 614 … 1550, the hint buttons 1562 … 1708, the banner's
// room below.
constexpr float k_side = 936;                      // the board card, and the quotation's width
constexpr float k_questionHeight = 336;            // the quotation card
// Offsets from the middle grow downwards: 338 from the top of a canvas 1920 high is 622 above the
// middle, hence negative.
constexpr float k_questionMiddle = 338 - 960;      // its centre, from the screen's
constexpr float k_boardMiddle = 1082 - 960;        // the board's centre, from the screen's
constexpr float k_pillHeight = 84, k_pillGap = 12; // the pill, above the board
// From the board's middle up half the board, the gap and half the pill: 122 - 468 - 12 - 42 =
// -400, which is 560 from the top and spans 518 to 602.
constexpr float k_messageMiddle = k_boardMiddle - k_side / 2 - k_pillGap - k_pillHeight / 2;
constexpr float k_praiseHeight = 216, k_bandWidth = 560, k_bandAlpha = 0.7f;
// Used as a negative inset, so it enlarges the letter's label by 14 on each side of the cell.
constexpr float k_letterReach = 14;
// Where the fill lies over the band, the two layers together cover 1 - 0.7 × 0.7 = 0.51.
constexpr float k_hintLineAlpha = 0.3f; // the band and its running fill, each

// The translucency sits on the group and not in the image's colour, so recolouring the white image
// leaves it unchanged.
Image* Capsule(Object* parent, const std::string& name) {
    Object* capsule = Kit::Node(parent, name, Place::Fill());
    auto* group = capsule->AddComponent<CanvasGroup>();
    group->alpha = Style::k_wordLineAlpha;
    group->blocksRaycasts = false;
    return Kit::Shape(capsule, Color::White(), 1);
}

LetterComponent* MakeCell(Object* parent) {
    Kit::Subtree cell(parent, "Cell", Place::Fill());
    // The letter may reach a little into the gaps, so that it reads large in its cell.
    Label* label = Kit::Text(cell, "Letter", Place::Fill(-k_letterReach), std::string(),
                             Style::Face::Title, 60);
    // Single letters need neither wrapping nor markup; with rich text off, a character such as "<"
    // is shown as it is.
    label->SetWrapping(false);
    label->SetRichText(false);
    // The animation is added first because the letter component takes it as one of its parts.
    auto* animation = cell.Add<LetterComponentAnimation>(
        LetterComponentAnimation::Parts{&label->Transform(), label});
    return cell.Add<LetterComponent>(LetterComponent::Parts{label, animation});
}

// The root has no size of its own yet; the glow and the capsule fill it, so sizing the root
// through the transform passed on carries both along. The glow is created first to lie under the
// capsule, and it stays outside the capsule's group, so the word line's alpha does not thin it.
CorrectLineComponent* MakeFoundLine(Object* parent) {
    Kit::Subtree line(parent, "Found Line", Place::Middle(0, 0, 0, 0));
    Object* glow = Kit::Node(line, "Glow", Place::Fill());
    auto* glowFade = glow->AddComponent<CanvasGroup>();
    glowFade->blocksRaycasts = false;
    Image* glowImage = Kit::Shape(glow, Color::White(), 1);
    glow->SetActive(false);
    Image* capsule = Capsule(line, "Capsule");
    // Centred with a fixed size instead of filling the line, so the mark does not stretch with the
    // word.
    Image* mark = Kit::Shape(Kit::Node(line, "Mark", Place::Middle(0, 0, 0, 0)), Color::White(), 0);
    return line.Add<CorrectLineComponent>(
        CorrectLineComponent::Parts{&line.Root()->Transform(), {capsule}, mark},
        CorrectLineComponent::Glow{&glow->Transform(), glowFade, {glowImage}});
}

// A new dot shows nothing: its image has alpha 0, and both it and its mark have no size until the
// component sets them.
HintDotComponent* MakeDot(Object* parent) {
    Kit::Subtree dot(parent, "Hint Dot", Place::Middle(0, 0, 0, 0));
    Image* image = Kit::Shape(dot, Color::White().WithAlpha(0), 64);
    Image* mark = Kit::Shape(Kit::Node(dot, "Mark", Place::Middle(0, 0, 0, 0)), Color::White(), 0);
    return dot.Add<HintDotComponent>(
        HintDotComponent::Parts{image, &dot.Root()->Transform(), mark});
}

// A warm band over the word with a brighter fill running along it and a finger at its head.
HintLineComponent* MakeHintLine(Object* lines) {
    // The nesting decides what fades together: the body's group covers the band, the fill and the
    // finger, while the fill's group covers just the fill and the finger, which hangs inside it.
    Kit::Subtree line(lines, "Hint Line", Place::Middle(0, 0, 0, 0));
    Object* body = Kit::Node(line, "Body", Place::Fill());
    auto* bodyFade = body->AddComponent<CanvasGroup>();
    bodyFade->blocksRaycasts = false;
    Image* capsule = Kit::Shape(body, Palette::Primary.WithAlpha(k_hintLineAlpha), 1);
    Object* fill = Kit::Node(body, "Fill", Place::Fill());
    auto* fillFade = fill->AddComponent<CanvasGroup>();
    fillFade->blocksRaycasts = false;
    Kit::Shape(fill, Palette::Primary.WithAlpha(k_hintLineAlpha), 40);
    Object* finger = Kit::Node(fill, "Finger", Place::BottomLeft(0, 0, 56, 56));
    Kit::Shape(finger, Palette::Primary, 28);
    // An inset of 8 in the finger of 56 leaves 40, so the radius of 20 makes the tip a circle
    // within a circle.
    Kit::Shape(Kit::Node(finger, "Tip", Place::Fill(8)), Palette::Light, 20);
    // The line starts hidden, and its transform goes to the component along with the parts to
    // animate.
    line.Root()->SetActive(false);
    return line.Add<HintLineComponent>(
        HintLineComponent::Parts{&line.Root()->Transform(), {capsule}, nullptr},
        HintLineComponent::Body{&body->Transform(), bodyFade, &fill->Transform(), fillFade,
                                &finger->Transform()});
}

QuestionPanelManager* MakeQuestion(Object* questionRect) {
    Object* card = Kit::Card(questionRect, "Card", Place::Fill());
    // The text scrolls when large letters make it longer than the card.
    Object* viewport =
        Kit::Node(card, "Viewport", Place::Fill(Style::k_margin, 36, Style::k_margin, 96));
    // The clear shape paints nothing but gives the viewport a surface that a finger can drag to
    // scroll the text.
    Kit::Shape(viewport, Color::Clear(), 0);
    Kit::MakePressable(viewport);
    viewport->AddComponent<RectMask>();
    Label* text = Kit::Text(viewport, "Quotation", Place::Fill(), std::string(), Style::Face::Body,
                            Style::TypeSize::Quotation);
    text->SetLineSpacing(1.15f);
    auto* scroll = viewport->AddComponent<ScrollView>();
    // The label itself is what scrolls; the viewport around it does the clipping.
    scroll->content = &text->Transform();
    scroll->movementType = ScrollView::MovementType::Clamped;
    scroll->keyboardScrolls = true; // the arrows read a quotation that does not fit
    Label* author =
        Kit::Text(card, "Author", Place::Bottom(28, 52, Style::k_margin), std::string(),
                  Style::Face::BodyBold, Style::TypeSize::Small, Palette::SecondaryText);
    // The author's name is shown letter for letter; the quotation's label keeps its rich text
    // setting.
    author->SetRichText(false);
    auto* panel = questionRect->AddComponent<QuestionPanelManager>(
        QuestionPanelManager::Parts{author, text, scroll});
    panel->underlineColor = Palette::SecondaryText.WithAlpha(0.55f);
    panel->firstLetterColor = Palette::PrimaryText;
    // Both pairs run from the smallest to the largest size, one pair for normal text and one for
    // large.
    panel->textSizes = {Style::TypeSize::Small, Style::TypeSize::Quotation};
    panel->largeTextSizes = {Style::TypeSize::LargeQuotationMin, Style::TypeSize::LargeQuotation};
    return panel;
}

// The pill belongs to the board but lies above its card. For a side of 936 its centre is at 468
// across and 54 above the board's upper edge, which in the full view is the same band that
// MessageBand describes.
SelectedLetterLabel* MakePill(Object* gridRect, float side) {
    Object* pill = Kit::Node(
        gridRect, "Selected Letters",
        Place::Centred(side / 2, -k_pillGap - k_pillHeight / 2, k_pillHeight * 1.5f, k_pillHeight));
    auto* fade = pill->AddComponent<CanvasGroup>();
    fade->blocksRaycasts = false;
    // The starting colour needs at least six entries in the list. A radius of half the height
    // gives round ends.
    Image* image = Kit::Shape(pill, Style::WordColors[5], k_pillHeight / 2);
    Label* text = Kit::Text(pill, "Letters", Place::Fill(), std::string(), Style::Face::Title,
                            Style::TypeSize::Button, Palette::OnColour);
    text->SetWrapping(false);
    text->SetRichText(false);
    pill->SetActive(false);
    auto* label = pill->AddComponent<SelectedLetterLabel>(
        SelectedLetterLabel::Parts{pill, text, &pill->Transform(), fade, image});
    label->horizontalPadding = 2 * Style::k_margin;
    // Equal to the width the pill is built with (126), so the shortest selection does not make it
    // narrower than that.
    label->minWidth = k_pillHeight * 1.5f;
    return label;
}

// The effect is as wide as the board and 216 high, centred on it, and it starts hidden. The band
// is created before the word so that the letters stay readable above it.
CorrectAnim* MakePraise(Object* gridRect, float side) {
    Object* effect = Kit::Node(gridRect, "Praise", Place::Middle(0, 0, side, k_praiseHeight));
    auto* fade = effect->AddComponent<CanvasGroup>();
    fade->blocksRaycasts = false;
    effect->AddComponent<RectMask>(); // the band sweeps across the board, not beyond it
    // The praise stretches the band to the effect's height and sweeps it across the board.
    Object* band = Kit::Node(effect, "Band", Place::Rect(0, 0, k_bandWidth, 0));
    Kit::Shape(band, Color::White().WithAlpha(k_bandAlpha), k_praiseHeight / 2);
    band->AddComponent<VerticalGradient>()->SetColors(Palette::BackgroundTop,
                                                      Palette::BackgroundBottom);
    Label* text = Kit::Text(effect, "Word", Place::Fill(), std::string(), Style::Face::Title, 104,
                            Palette::PrimaryEdge);
    text->SetWrapping(false);
    text->SetRichText(false);
    effect->SetActive(false);
    auto* praise = effect->AddComponent<CorrectAnim>(
        CorrectAnim::Parts{.effectFade = fade, .panelTrans = &band->Transform(), .text = text});
    // The keys run from great0 to great5, so the "Praise" table must hold these six; change the
    // count and the table together.
    for (int i = 0; i < 6; ++i)
        praise->greats.emplace_back("Praise", "great" + std::to_string(i));
    return praise;
}

// Home and settings on the sides, the coin bar's place between them.
void MakeTopBar(Object* controls) {
    // The bar is built under the controls, so their group covers its buttons too. The home and
    // settings behaviours are added to the buttons' own objects and need no wiring to the
    // controller.
    Kit::TopBar bar(controls);
    bar.StartButton("Home", Icons::Home)->GetObject()->AddComponent<HomeButton>();
    bar.CoinBarPlace(Kit::TopBar::At::Middle);
    bar.EndButton("Settings", Icons::Gear)->GetObject()->AddComponent<SettingsButton>();
}

// A won level's reward view opens after the interstitial, when one is due.
GameplaceController::RewardGate ThroughInterstitial(GameplaceInterstitialAdPlacement* placement) {
    // The placement is held as a Ref and tested when the gate is used, not when it is made. With a
    // placement, the opening callback is handed over to it and must not be used here again;
    // without one, the reward opens at once.
    return
        [placement = Ref<GameplaceInterstitialAdPlacement>(placement)](std::function<void()> open) {
            if (placement)
                placement->TryShowAdIfAvailable(std::move(open));
            else
                open();
        };
}

} // namespace

// This shares the pill's height and centre but takes the board's full width, so a message covers
// the place where the pill appears.
Place GameplaceTemplate::MessageBand() {
    return Place::Middle(0, k_messageMiddle, k_side, k_pillHeight);
}

// The caller chooses the places and passes the group that the controller is to switch. The board's
// place must carry a real size, not a stretch, because its sizeDelta gives the side that the grid,
// the pill and the praise are built to. The object "Controller" is made first and receives its
// helper components at once, but the controller itself comes last, when its parts exist.
GameplaceController* GameplaceTemplate::CreateBoard(Object* parent, const Place& question,
                                                    const Place& board,
                                                    CanvasGroup* gameInteraction) {
    Kit::Subtree controllerObject(parent, "Controller", Place::Fill());
    auto* events = controllerObject.Add<GameplaceEventsHandler>();
    auto* adPlacement = controllerObject.Add<GameplaceInterstitialAdPlacement>();
    auto* colors = controllerObject.Add<RandomColorList>();
    // These are copies of the style's lists, so changing the component's colours leaves the style
    // alone.
    colors->colors.assign(Style::WordColors.begin(), Style::WordColors.end());
    colors->safeColors.assign(Style::SafeWordColors.begin(), Style::SafeWordColors.end());
    WordMarkPictures::Register();

    Object* questionRect = Kit::Node(parent, "Question", question);
    QuestionPanelManager* panel = MakeQuestion(questionRect);

    const float side = board.sizeDelta.x;
    Object* gridRect = Kit::Node(parent, "Board", board);
    Object* card = Kit::Card(gridRect, "Card", Place::Fill());
    Kit::MakePressable(card); // a drag may begin anywhere on the card
    auto* input = card->AddComponent<GameplaceInput>(&card->Transform());
    // The order of the card's children is the order of painting: found lines, hint line, hint
    // dots, the drag line, the letters and then the cursor. Keeping the letters after the lines is
    // what leaves words readable under their colours.
    Object* lines = Kit::Node(card, "Lines", Place::Fill());
    auto* correctLines = Kit::Node(lines, "Found Lines", Place::Fill())
                             ->AddComponent<CorrectLineSpawner>(MakeFoundLine);
    // One hint line is built in advance and stays hidden, unlike the found lines and dots, whose
    // spawners are given maker functions.
    MakeHintLine(lines);
    // The dots lie over the hint line: a word can carry both.
    auto* hintDots =
        Kit::Node(lines, "Hint Dots", Place::Fill())->AddComponent<HintDotSpawner>(MakeDot);

    Object* dragObject = Kit::Node(card, "Drag Line", Place::Middle(0, 0, 0, 0));
    // This group fades the drag line as a whole; the capsule inside has a group of its own, and
    // nested alphas multiply, so at full fade the line still shows at the word line's alpha.
    auto* dragFade = dragObject->AddComponent<CanvasGroup>();
    dragFade->blocksRaycasts = false;
    Image* dragCapsule = Capsule(dragObject, "Capsule");
    dragObject->SetActive(false);
    auto* dragLine = dragObject->AddComponent<DragLineComponent>(
        DragLineComponent::Parts{&dragObject->Transform(), {dragCapsule}, nullptr}, dragFade);

    Object* characters = Kit::Node(card, "Characters", Place::Fill());
    // The layout sits on the object that holds the cells, and it is shared with the keyboard and
    // the controller, so these work from one geometry.
    auto* layout = characters->AddComponent<FlexibleGridLayout>();
    auto* letterGrid =
        characters->AddComponent<LetterGridComponent>(LetterGridComponent::Parts{MakeCell, layout});
    letterGrid->fixedWidth = side;
    letterGrid->defaultTextColor = Palette::PrimaryText;
    letterGrid->selectedTextColor = Palette::OnColour;

    // The keyboard's cursor, over the letters.
    Object* cursorObject = Kit::Node(card, "Cursor", Place::Middle(0, 0, 0, 0));
    Image* cursor = Kit::Shape(cursorObject, Palette::BoardCursor, 0);
    // The keyboard gets the same input component as the card's touches and the same events handler
    // as the controller.
    card->AddComponent<GameplaceKeyboard>(GameplaceKeyboard::Parts{
        .input = input, .eventsHandler = events, .layout = layout, .cursor = cursor});

    // Both hang under the board after its card, so they lie above the letters, and the pill can
    // stand outside the card's rectangle.
    SelectedLetterLabel* pill = MakePill(gridRect, side);
    CorrectAnim* praise = MakePraise(gridRect, side);

    return controllerObject.Add<GameplaceController>(
        GameplaceController::Parts{.eventsHandler = events,
                                   .gameInteraction = gameInteraction,
                                   .questionPanel = panel,
                                   .selectedLetterLabel = pill,
                                   .correctAnim = praise,
                                   .input = input,
                                   .dragLine = dragLine,
                                   .correctLineSpawner = correctLines,
                                   .letterGrid = letterGrid,
                                   .layout = layout,
                                   .beforeReward = ThroughInterstitial(adPlacement),
                                   .randomColorList = colors,
                                   .hintDots = hintDots});
}

// Builds the controls first, then the board, then the bonus and tutorial places, so the later ones
// lie above the earlier. The order also matters for wiring: CreateBoard needs the controls' group,
// and the bonus needs the events handler that CreateBoard makes.
GameplaceView* GameplaceTemplate::Create(Object* parent) {
    Kit::ViewFrame view(parent, "GameplaceView");
    Object* root = view.Root();
    // What stops taking touches once the level is won.
    Object* controls = Kit::Node(root, "Controls", Place::Fill());
    auto* gameInteraction = controls->AddComponent<CanvasGroup>();
    MakeTopBar(controls);
    // This place is under the controls and so goes quiet with them, while the bonus place below
    // has the same rectangle but hangs under the root and stays outside that group.
    Kit::Node(controls, "Hints",
              Place::Bottom(GameplaceTemplate::k_hintsBottom, GameplaceTemplate::k_hintsHeight,
                            Style::k_margin));

    GameplaceController* controller =
        CreateBoard(root, Place::Middle(0, k_questionMiddle, k_side, k_questionHeight),
                    Place::Middle(0, k_boardMiddle, k_side, k_side), gameInteraction);
    Object* bonus =
        Kit::Node(root, k_bonusPlace, Place::Bottom(k_hintsBottom, k_hintsHeight, Style::k_margin));
    // The search finds the handler on the "Controller" object, so it has to run after CreateBoard;
    // the argument lets it look at inactive objects as well.
    RewardAdBonusInPlayingTemplate::Create(
        bonus, root->GetComponentInChildren<GameplaceEventsHandler>(true));
    // Made last and stretched over the whole view, so whatever is put here lies above the board
    // and the controls.
    Kit::Node(root, k_tutorialPlace, Place::Fill());
    // "Question" and "Board" must match the names CreateBoard gives its objects: the result of
    // Find is used directly, so a renamed object would leave nothing to take the transform from.
    return view.Add<GameplaceView>(
        GameplaceView::Parts{.frame = view.parts,
                             .controller = controller,
                             .questionRect = &root->Find("Question")->Transform(),
                             .gridRect = &root->Find("Board")->Transform()});
}

} // namespace Halvane::Quillory
