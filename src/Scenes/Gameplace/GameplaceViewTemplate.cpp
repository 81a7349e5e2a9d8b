/*
 * Builds the puzzle view in code as one tree of objects. Small helpers make a stretched rectangle,
 * a card, a label or a line, and larger ones put the quotation panel, the pill and the praise band
 * together from them. Create collects the component pointers in one GameplaceViewParts and passes
 * them on to the controller and the view, so a part has to exist before anything that takes it.
 * MakeCell, MakeFoundLine and MakeDot are not called here but handed over as factories to the grid
 * and the spawners. The finished tree is left inactive for the caller to show.
 */
#include "Scenes/Gameplace/GameplaceViewTemplate.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/VerticalGradient.h"

#include <array>
#include <string>

namespace Halvane::Quillory {

using namespace Engine;

namespace {

// The house style of the board, in canvas units.
constexpr float k_panelTop = 192, k_panelHeight = 348, k_panelWidth = 984;
// The pill fits exactly between the two cards: the quotation card ends at 192 + 348 = 540, and the
// pill takes 636 - 12 - 84 = 540 to 624. A change to one of these numbers has to be made up for in
// the others.
constexpr float k_boardTop = 636, k_boardSide = 936;
constexpr float k_pillHeight = 84, k_pillGap = 12;
constexpr float k_radius = 36, k_shadowDrop = 18, k_shadowBlur = 30;
constexpr Color k_card{1, 1, 1, 0.96f};
constexpr Color k_shadow{0, 0, 0, 0.12f};
constexpr Color k_primaryText = Color::FromHex(0x2B2F4C);
constexpr Color k_secondaryText = Color::FromHex(0x6B6F8E);
constexpr Color k_praiseText = Color::FromHex(0xFF7A45);
constexpr float k_lineAlpha = 0.85f;
// Create copies these into the view's RandomColorList. The pill takes its first colour from index
// 5, so at least six entries have to stay.
constexpr std::array<Color, 12> k_wordColors = {
    Color::FromHex(0xFF6B6B), Color::FromHex(0xFFA94D), Color::FromHex(0xFFD43B),
    Color::FromHex(0x69DB7C), Color::FromHex(0x38D9A9), Color::FromHex(0x4DABF7),
    Color::FromHex(0x748FFC), Color::FromHex(0x9775FA), Color::FromHex(0xDA77F2),
    Color::FromHex(0xF783AC), Color::FromHex(0xA9E34B), Color::FromHex(0x3BC9DB)};

// Follows the parent's size on both axes; callers then change the anchors or offsets where they
// need an inset.
Object* Stretched(Object* parent, const std::string& name) {
    Object* object = Object::Create(name, parent);
    object->Transform().Stretch();
    return object;
}

// Hung from the top centre of its parent, its top edge top units down.
Object* FromTop(Object* parent, const std::string& name, float top, Vector2 size) {
    Object* object = Object::Create(name, parent);
    RectTransform& rect = object->Transform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
    // Positions grow upwards, so a distance down from the top is negative: the board's 636 becomes
    // y = -636.
    rect.anchoredPosition = {0, -top};
    rect.sizeDelta = size;
    return object;
}

// Sliced drawing keeps the corners as they are while the middle stretches, so a sprite fits
// rectangles of different sizes. Images let the pointer through by default; Card switches it back
// on for its white surface.
Image* Fill(Object* object, std::shared_ptr<Sprite> sprite, Color color) {
    auto* image = object->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetType(Image::Type::Sliced);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// A white card with its soft shadow; the card itself takes the pointer.
Object* Card(Object* parent) {
    // The shadow is made first, so it comes before the card among the children. It is a sibling
    // with the same stretch, so it keeps the card's size and is only moved down by 18 units.
    Object* shadow = Stretched(parent, "Shadow");
    shadow->Transform().anchoredPosition = {0, -k_shadowDrop};
    Fill(shadow, ShapeSprites::SoftShadow(k_radius, k_shadowBlur), k_shadow);
    Object* card = Stretched(parent, "Card");
    Fill(card, ShapeSprites::RoundedRect(k_radius), k_card)->raycastTarget = true;
    return card;
}

// Labels do not take the pointer, so a touch on a letter goes on to the board card, where the
// input component sits.
Label* Text(Object* object, const char* family, bool bold, float size, Color color) {
    auto* label = object->AddComponent<Label>();
    label->SetFont(Font::Get(family));
    label->SetBold(bold);
    label->SetFontSize(size);
    label->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label->color = color;
    label->raycastTarget = false;
    return label;
}

// A line's rectangle: centred on its points, as wide as a cell, no length yet.
RectTransform& LineRect(Object* line) {
    // With both anchors on one point, sizeDelta is the plain size and does not depend on the
    // parent's. The centred pivot makes a turned line turn about its middle.
    RectTransform& rect = line->Transform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {0, 0};
    return rect;
}

// The capsule of a line, drawn at the house alpha.
Image* Capsule(Object* line, const char* name) {
    // The alpha of 0.85 sits in a CanvasGroup and not in the image's colour, so giving the image
    // another colour does not change how much shows through.
    Object* capsule = Stretched(line, name);
    auto* group = capsule->AddComponent<CanvasGroup>();
    group->alpha = k_lineAlpha;
    group->blocksRaycasts = false;
    return Fill(capsule, ShapeSprites::RoundedRect(1), Color::White());
}

// Factory for the grid's cells. The animation gets the transform of the inner letter object
// instead of the cell's, so the letter can be animated without disturbing the rectangle that the
// layout places. The animation is added first because LetterComponent takes it as a part.
LetterComponent* MakeCell(Object* parent) {
    Object* cell = Object::Create("Cell", parent);
    Object* letter = Stretched(cell, "Letter");
    // The letter keeps a little air inside its cell.
    letter->Transform().anchorMin = {0.12f, 0.12f};
    // The anchors are fractions of the cell, so the letter takes 0.88 - 0.12 = 0.76 of each side:
    // 76 units in a cell of 100.
    letter->Transform().anchorMax = {0.88f, 0.88f};
    Label* label = Text(letter, "Quicksand", true, 60, k_primaryText);
    label->SetWrapping(false);
    label->SetRichText(false);
    auto* animation = cell->AddComponent<LetterComponentAnimation>(
        LetterComponentAnimation::Parts{&letter->Transform(), label});
    return cell->AddComponent<LetterComponent>(LetterComponent::Parts{label, animation});
}

// Factory given to CorrectLineSpawner. Glow and capsule both stretch with the line, so sizing the
// line sizes them too. The glow is made first, to come before the capsule among the children,
// starts inactive, and has its own CanvasGroup so that it can fade apart from the capsule.
CorrectLineComponent* MakeFoundLine(Object* parent) {
    ConstructionBatch batch;
    Object* line = Object::Create("Found Line", parent);
    RectTransform& rect = LineRect(line);
    Object* glow = Stretched(line, "Glow");
    auto* glowFade = glow->AddComponent<CanvasGroup>();
    glowFade->blocksRaycasts = false;
    Image* glowImage = Fill(glow, ShapeSprites::SoftShadow(40, 40), Color::White());
    glow->SetActive(false);
    Image* capsule = Capsule(line, "Capsule");
    return line->AddComponent<CorrectLineComponent>(
        CorrectLineComponent::Parts{&rect, {capsule}},
        CorrectLineComponent::Glow{&glow->Transform(), glowFade, {glowImage}});
}

// Factory given to HintDotSpawner. The dot is anchored to the middle of its parent and starts at
// alpha 0, so it stays invisible until the image's colour is changed. No size is set here.
HintDotComponent* MakeDot(Object* parent) {
    ConstructionBatch batch;
    Object* dot = Object::Create("Hint Dot", parent);
    dot->Transform().anchorMin = dot->Transform().anchorMax = {0.5f, 0.5f};
    Image* image = Fill(dot, ShapeSprites::RoundedRect(64), Color::White().WithAlpha(0));
    return dot->AddComponent<HintDotComponent>(HintDotComponent::Parts{image, &dot->Transform()});
}

// The component goes on panelRect itself, with the card as a child, and is added last because it
// takes both labels.
QuestionPanelManager* MakePanel(Object* panelRect) {
    Object* card = Card(panelRect);
    Object* quote = Stretched(card, "Quotation");
    quote->Transform().anchorMin = {0, 0};
    // The anchors are on the card's corners, so sizeDelta is what is taken off: 48 at each side,
    // 36 at the top and 96 at the bottom. Of the 984 by 348 card this leaves 888 by 216.
    quote->Transform().sizeDelta = {-2 * 48.0f, -36.0f - 96.0f};
    // The upper and lower margins differ, so the middle moves up by half the difference, 30.
    // Without it both margins would be 66 and the text would run into the author's line.
    quote->Transform().anchoredPosition = {0, (96.0f - 36.0f) / 2};
    Label* text = Text(quote, "Lato", false, 50, k_primaryText);
    // A long quotation shrinks from 50 down to 34 at the least to fit its rectangle.
    text->SetFontSizeRange(34, 50);
    text->SetAutoSizing(true);
    text->SetLineSpacing(1.15f);
    Object* author = Object::Create("Author", card);
    RectTransform& authorRect = author->Transform();
    authorRect.anchorMin = {0, 0};
    authorRect.anchorMax = {1, 0};
    authorRect.pivot = {0.5f, 0};
    // The author's line takes 28 to 28 + 52 = 80 units above the card's lower edge, which leaves
    // 16 below the quotation's rectangle.
    authorRect.anchoredPosition = {0, 28};
    authorRect.sizeDelta = {-2 * 48.0f, 52};
    Label* authorText = Text(author, "Lato", true, 34, k_secondaryText);
    authorText->SetRichText(false);
    auto* panel = panelRect->AddComponent<QuestionPanelManager>(
        QuestionPanelManager::Parts{authorText, text});
    panel->underlineColor = k_secondaryText.WithAlpha(0.7f);
    panel->firstLetterColor = k_primaryText;
    return panel;
}

// The pill hangs on the board's rectangle, not on its card, with its lower edge 12 units above the
// board's top. It starts as wide as it is high; SelectedLetterLabel gets the transform along with
// the padding and a least width of 84 * 1.5 = 126. The letters stretch with the pill.
SelectedLetterLabel* MakePill(Object* gridRect) {
    Object* pill = Object::Create("Selected Letters", gridRect);
    RectTransform& rect = pill->Transform();
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, k_pillGap};
    rect.sizeDelta = {k_pillHeight, k_pillHeight};
    auto* fade = pill->AddComponent<CanvasGroup>();
    fade->blocksRaycasts = false;
    // A radius of half the height, 42, makes the ends fully round at any width.
    Image* image = Fill(pill, ShapeSprites::RoundedRect(k_pillHeight / 2), k_wordColors[5]);
    Object* letters = Stretched(pill, "Letters");
    Label* text = Text(letters, "Quicksand", true, 52, Color::White());
    text->SetWrapping(false);
    text->SetRichText(false);
    pill->SetActive(false);
    auto* label = pill->AddComponent<SelectedLetterLabel>(
        SelectedLetterLabel::Parts{pill, text, &rect, fade, image});
    label->horizontalPadding = 72;
    label->minWidth = k_pillHeight * 1.5f;
    return label;
}

// A stripe 220 units high across the middle of the board, holding the band and the word. One
// CanvasGroup on the stripe fades both together, and the stripe starts inactive.
CorrectAnim* MakePraise(Object* gridRect) {
    Object* effect = Object::Create("Praise", gridRect);
    RectTransform& stripe = effect->Transform();
    stripe.anchorMin = {0, 0.5f};
    stripe.anchorMax = {1, 0.5f};
    stripe.sizeDelta = {0, 220};
    auto* fade = effect->AddComponent<CanvasGroup>();
    fade->blocksRaycasts = false;
    Object* band = Object::Create("Band", effect);
    RectTransform& bandRect = band->Transform();
    bandRect.anchorMin = {0, 0};
    // Together with the pivot on its right edge, this puts the band just outside the board's left
    // edge, from x = -440 to 0, so that it can travel in from there.
    bandRect.anchorMax = {0, 1};
    bandRect.pivot = {1, 0.5f};
    bandRect.sizeDelta = {440, 0};
    Fill(band, ShapeSprites::RoundedRect(48), Color::White().WithAlpha(0.9f));
    auto* gradient = band->AddComponent<VerticalGradient>();
    gradient->SetColors(Color::FromHex(0xFFE8C7), Color::FromHex(0xF7B58C));
    Object* word = Stretched(effect, "Word");
    Label* text = Text(word, "Quicksand", true, 104, k_praiseText);
    text->SetWrapping(false);
    text->SetRichText(false);
    effect->SetActive(false);
    auto* praise =
        effect->AddComponent<CorrectAnim>(CorrectAnim::Parts{fade, &bandRect, gradient, text});
    // Makes the keys great0 to great5; the bound has to match the texts that exist under "Praise".
    for (int i = 0; i < 6; ++i)
        praise->greats.emplace_back("Praise", "great" + std::to_string(i));
    return praise;
}

} // namespace

// The fields of parts start as null, so moving a step above the one that fills its field would
// pass a null pointer on. The object names count too: Board, Card, Lines and Characters make up
// the paths in GameplaceTemplate.h by which the rotate hint's rectangles are found.
GameplaceViewParts GameplaceViewTemplate::Create(Object* parent) {
    ConstructionBatch batch;
    GameplaceViewParts parts;
    Object* root = Stretched(parent, "Gameplace View");
    auto* fade = root->AddComponent<CanvasGroup>();
    parts.events = root->AddComponent<GameplaceEventsHandler>();
    parts.adPlacement = root->AddComponent<GameplaceInterstitialAdPlacement>();
    parts.colors = root->AddComponent<RandomColorList>();
    parts.colors->colors.assign(k_wordColors.begin(), k_wordColors.end());

    Object* panelRect = FromTop(root, "Question", k_panelTop, {k_panelWidth, k_panelHeight});
    parts.questionPanel = MakePanel(panelRect);

    Object* gridRect = FromTop(root, "Board", k_boardTop, {k_boardSide, k_boardSide});
    Object* card = Card(gridRect);
    // The input has to sit on the card, since the card is what takes the pointer; the images and
    // labels on top of it let touches through.
    parts.input = card->AddComponent<GameplaceInput>(&card->Transform());
    // Found lines, dots and the hint line share this parent, so turning it turns them together.
    // The drag line is a child of the card and does not turn with them.
    Object* lines = Stretched(card, "Lines");
    parts.linesRect = &lines->Transform();
    parts.correctLines =
        Stretched(lines, "Found Lines")->AddComponent<CorrectLineSpawner>(MakeFoundLine);
    parts.hintDots = Stretched(lines, "Hint Dots")->AddComponent<HintDotSpawner>(MakeDot);

    Object* hintLine = Object::Create("Hint Line", lines);
    RectTransform& hintRect = LineRect(hintLine);
    Object* hintBody = Stretched(hintLine, "Body");
    auto* hintFade = hintBody->AddComponent<CanvasGroup>();
    hintFade->blocksRaycasts = false;
    Image* hintCapsule = Fill(hintBody, ShapeSprites::RoundedRect(1), Color::White());
    Object* hintFill = Stretched(hintBody, "Fill");
    // The fades are nested: hintFade covers the whole body, fillFade only the fill and the finger,
    // so these two can fade while the capsule stays.
    auto* fillFade = hintFill->AddComponent<CanvasGroup>();
    fillFade->blocksRaycasts = false;
    Fill(hintFill, ShapeSprites::RoundedRect(40), Color::White().WithAlpha(0.55f));
    Object* finger = Object::Create("Finger", hintFill);
    RectTransform& fingerRect = finger->Transform();
    // Tied to the middle of the fill's lower edge, so the finger moves along when the fill changes
    // size.
    fingerRect.anchorMin = fingerRect.anchorMax = {0.5f, 0};
    fingerRect.sizeDelta = {56, 56};
    Fill(finger, ShapeSprites::RoundedRect(28), Color::White());
    hintLine->SetActive(false);
    parts.hintLine = hintLine->AddComponent<HintLineComponent>(
        HintLineComponent::Parts{&hintRect, {hintCapsule}},
        HintLineComponent::Body{&hintBody->Transform(), hintFade, &hintFill->Transform(), fillFade,
                                &fingerRect});

    Object* dragLine = Object::Create("Drag Line", card);
    RectTransform& dragRect = LineRect(dragLine);
    // This group multiplies with the capsule's own: at a dragFade of 1 the capsule shows at 0.85,
    // at 0.5 it shows at 0.425.
    auto* dragFade = dragLine->AddComponent<CanvasGroup>();
    dragFade->blocksRaycasts = false;
    Image* dragCapsule = Capsule(dragLine, "Capsule");
    dragLine->SetActive(false);
    parts.dragLine = dragLine->AddComponent<DragLineComponent>(
        DragLineComponent::Parts{&dragRect, {dragCapsule}}, dragFade);

    // Made after the lines and the drag line, so the cells come later among the card's children
    // and the letters are drawn over the coloured strokes.
    Object* characters = Stretched(card, "Characters");
    parts.charactersRect = &characters->Transform();
    parts.layout = characters->AddComponent<FlexibleGridLayout>();
    parts.letterGrid = characters->AddComponent<LetterGridComponent>(
        LetterGridComponent::Parts{MakeCell, parts.layout});
    // The card is stretched over the board, so this is also the width of the grid's own rectangle.
    parts.letterGrid->fixedWidth = k_boardSide;
    parts.letterGrid->defaultTextColor = k_primaryText;
    parts.letterGrid->selectedTextColor = Color::White();

    parts.selectedLetters = MakePill(gridRect);
    parts.praise = MakePraise(gridRect);

    // The top bar and the hint buttons go in here; they stop taking touches once a level is won.
    Object* controls = Stretched(root, "Controls");
    parts.gameInteraction = controls->AddComponent<CanvasGroup>();

    // Comes after all the parts it takes. The hint dots and the hint line are not among them; the
    // hint buttons look those up by type.
    Object* controllerObject = Object::Create("Controller", root);
    parts.controller =
        controllerObject->AddComponent<GameplaceController>(GameplaceController::Parts{
            parts.events, parts.gameInteraction, parts.questionPanel, parts.selectedLetters,
            parts.praise, parts.input, parts.dragLine, parts.correctLines, parts.letterGrid,
            parts.layout, parts.adPlacement, parts.colors});

    parts.view = root->AddComponent<GameplaceView>(
        GameplaceView::Parts{parts.controller, &panelRect->Transform(), &gridRect->Transform()});
    // This is the root's CanvasGroup, so a fade covers both cards and the controls at once.
    parts.view->fadeComponent = fade;
    root->SetActive(false);
    return parts;
}

} // namespace Halvane::Quillory
