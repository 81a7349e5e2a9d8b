/*
 * Opens the gallery window and fills it with one screen: a top bar, a playable board with a word
 * already found, the leaderboard, hint buttons and a settings card. The screen is laid out by
 * fixed coordinates in a centred column of 1080 by 1920 units. The coin label in the top bar is
 * the sole store of the balance: the hint buttons share it, read the amount back from its text and
 * write the new one. Languages must be ready before the board loads, and layout must run before
 * the simulated drag, which aims at the positions of the cells.
 */
#include "GalleryScreen.h"

#include "GalleryLeaderboard.h"
#include "Game/Common/AmountText.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Puzzle/WordSearchGenerator.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"

#include "Engine/Backends/WindowBackend.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/ResourceStore.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/VerticalGradient.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace Quillory::Gallery {

using namespace Engine;
using namespace Halvane::Quillory;

namespace {

constexpr float k_width = 1080, k_height = 1920, k_margin = 48;

using Style::Darkened;

// The level the gallery's board plays: a verse with three hidden words, on a grid made for them
// the same way every time.
LevelAsset DemoLevel() {
    // The numbers in braces are zero-based places in the answer lists, so both lists must keep the
    // same order: {2} stands for "proud" and "PROUD".
    LevelInfo info;
    info.FormattedQuestion =
        "Love is {0} and is {1}; love doesn't envy. Love doesn't brag, is not {2}.";
    info.AnswerWordListOrginal = {"patient", "kind", "proud"};
    info.AnswerWordListNormalized = {"PATIENT", "KIND", "PROUD"};
    info.Author = "1 Corinthians 13:4";
    info.CategoryId = "love";
    info.TranslationCode = "en-web";
    // Seeding comes right before generation, so random draws made earlier cannot change the grid.
    SystemRandom::Seed(13);
    auto grid = WordSearchGenerator::GenerateCore(8, info.AnswerWordListNormalized);
    // The level info is moved from only now, after the generator has read its word list.
    return LevelAsset(std::move(info), grid ? std::move(*grid) : LetterGrid(8));
}

// Finds word i with a drag from its first to its last letter.
void Find(GameplaceController& controller, int i) {
    // Needs a loaded level, since the state is dereferenced unchecked, and cells that layout has
    // already placed.
    const GameplaceState& state = *controller.CurrentState();
    const AnswerPosition& answer = state.Grid.Answers.at(std::size_t(i));
    auto centre = [&](Vector2Int p) {
        return state.LettersArray(p.x, p.y)->Transform().Position();
    };
    // Goes through the same mouse handlers as a real drag, so the board itself decides that the
    // word is found. The move carries the selection from the first letter to the last before the
    // release.
    controller.HandleMouseDownEvent(centre(answer.StartPosition()));
    controller.HandleMouseMoveEvent(centre(answer.LastPosition()));
    controller.HandleMouseUpEvent(centre(answer.LastPosition()));
}

// The coin counter: a white pill with a coin and the amount.
Label* CoinBar(Object* parent, Rect rect) {
    // Sizes follow the height. For 320 by 88 the coin is 64 across, 12 from the top and bottom,
    // and the amount spans x = 96 to 296, leaving 24 at the right end.
    Object* bar = Kit::Node(parent, "Coin Bar", Place::Rect(rect));
    Kit::Shape(bar, Style::Palette::Card, rect.height / 2)->raycastTarget = false;
    Kit::Coin(bar, {rect.height / 2 + 4, rect.height / 2}, rect.height - 24);
    return Kit::Text(
        bar, "Amount", Place::Rect(rect.height + 8, 0, rect.width - rect.height - 32, rect.height),
        "1,250", Style::Face::Title, 52, Style::Palette::PrimaryText, HorizontalAlignment::Right);
}

// Makes a round button in the given colour, lets the callback draw the icon on its face, and hangs
// a price chip below. The price text is both shown and parsed as the cost, so it must start with
// digits, or std::stoi throws.
void HintButton(Object* parent, Vector2 centre, const std::string& price, Color color,
                const std::function<void(Object* face)>& icon, Label* coins) {
    Button* button = Kit::RoundButton(parent, "Hint", centre, 136, Kit::Tone::Light);
    Object* face = Kit::FaceOf(button);
    face->GetComponent<Image>()->color = color;
    button->GetObject()->Find("Edge")->GetComponent<Image>()->color = Darkened(color);
    icon(face);
    // The chip reaches from 48 to 96 below the centre and the button ends at 68, so the chip
    // overlaps the button's lower rim by 20.
    Object* chip = Kit::Node(parent, "Price", Place::Centred(centre.x, centre.y + 72, 112, 48));
    Kit::Shape(chip, Color::White(), 24)->raycastTarget = false;
    Kit::Coin(chip, {26, 24}, 32);
    Kit::Text(chip, "Price", Place::Rect(44, 0, 58, 48), price, Style::Face::Title, 32,
              Style::Palette::PrimaryText, HorizontalAlignment::Left);
    // The click handler can outlive the label, so it holds a Ref and checks it before use instead
    // of keeping the raw pointer.
    Ref<Label> amount(coins);
    int cost = std::stoi(price);
    button->Clicked.Add([amount, cost] {
        if (!amount)
            return;
        // std::stoi stops at a comma and would read "1,250" as 1, so the commas go first. A price
        // of 50 then leaves 1200; a price above the balance leaves 0, not a negative amount.
        std::string digits;
        for (char c : amount->Text())
            if (c != ',')
                digits += c;
        amount->SetText(AmountText(std::max(std::stoi(digits) - cost, 0)));
    });
}

// A radius of half the height gives the bars round ends. They take no raycasts, so a press on the
// icon still reaches the button.
void Bars(Object* face, const std::vector<Rect>& bars) {
    for (const Rect& r : bars)
        Kit::Shape(Kit::Node(face, "Bar", Place::Rect(r)), Color::White(), r.height / 2)
            ->raycastTarget = false;
}

void BuildHints(Object* column, float top, Label* coins) {
    // Half the button's diameter of 136, so the buttons' upper edge lies at top.
    float y = top + 68;
    // Four equal slots between the margins: (1080 - 96) / 4 = 246, with centres at x = 171, 417,
    // 663 and 909.
    float step = (k_width - 2 * k_margin) / 4;
    auto letter = [](const char* text) {
        return [text](Object* face) {
            Kit::Text(face, "Icon", Place::Rect(0, 0, 136, 136), text, Style::Face::Title, 64,
                      Color::White());
        };
    };
    HintButton(column, {k_margin + step * 0.5f, y}, "50", Style::Palette::Primary, letter("A"),
               coins);
    HintButton(column, {k_margin + step * 1.5f, y}, "120", Style::WordColors[6], letter("Ab"),
               coins);
    HintButton(
        column, {k_margin + step * 2.5f, y}, "80", Style::Palette::Secondary,
        [](Object* face) {
            Bars(face, {{30, 42, 64, 14}, {42, 62, 64, 14}, {30, 82, 48, 14}});
        },
        coins);
    HintButton(
        column, {k_margin + step * 3.5f, y}, "100", Style::WordColors[8],
        [](Object* face) {
            // A circular arrow made of plain shapes: a white disc, a hole that leaves a band 14
            // wide, a square that cuts the band open, and a square turned by 45 degrees as the
            // tip. Hole and gap must have the button's own colour to pass for openings, and the
            // tip comes after the gap because the two overlap.
            Object* ring = Kit::Node(face, "Ring", Place::Centred(68, 68, 64, 64));
            Kit::Shape(ring, Color::White(), 32)->raycastTarget = false;
            Object* hole = Kit::Node(ring, "Hole", Place::Centred(32, 32, 36, 36));
            Kit::Shape(hole, Style::WordColors[8], 18)->raycastTarget = false;
            Object* gap = Kit::Node(face, "Gap", Place::Centred(92, 52, 26, 26));
            Kit::Shape(gap, Style::WordColors[8], 4)->raycastTarget = false;
            Object* head = Kit::Node(face, "Arrow", Place::Centred(96, 58, 22, 22));
            Kit::Shape(head, Color::White(), 3)->raycastTarget = false;
            head->Transform().localRotation = 45;
        },
        coins);
}

void BuildSettings(Object* column, Rect rect) {
    Object* card = Kit::Card(column, "Settings", Place::Rect(rect));
    // Padding of 36 on both sides: a card 984 wide leaves 912. The three bands below start at 36,
    // 172 and 272, and the last ends at 384, which leaves 36 in a card 420 high.
    float inner = rect.width - 2 * 36;

    // Name field.
    Object* field = Kit::Node(card, "Name Field", Place::Rect(36, 36, inner, 100));
    // Keeps its raycast target, unlike the decorative shapes, so that a press can reach the input
    // field.
    Kit::Shape(field, Style::Palette::Field, 28);
    auto* input = field->AddComponent<InputField>();
    input->characterLimit = 16;
    auto* placeholder = Kit::Text(
        field, "Placeholder", Place::Rect(32, 0, inner - 64, 100), "Your name", Style::Face::Body,
        42, Style::Palette::SecondaryText.WithAlpha(0.7f), HorizontalAlignment::Left);
    auto* text =
        Kit::Text(field, "Text", Place::Rect(32, 0, inner - 64, 100), "", Style::Face::BodyBold, 42,
                  Style::Palette::PrimaryText, HorizontalAlignment::Left);
    input->placeholder = placeholder;
    input->SetTextComponent(text);
    input->caretColor = Style::Palette::PrimaryText;
    input->SetText("");

    // Switches with their names, side by side.
    const char* names[] = {"Sound", "Music", "Verses"};
    bool states[] = {true, false, true};
    // For 912 a slot is 304 wide: the name gets 144 and the switch is centred 206 into the slot.
    float slot = inner / 3;
    for (int i = 0; i < 3; ++i) {
        float x = 36 + slot * i;
        Kit::Text(card, names[i], Place::Rect(x, 172, slot - 160, 64), names[i],
                  Style::Face::BodyBold, 38, Style::Palette::PrimaryText,
                  HorizontalAlignment::Left);
        Kit::Switch(card, std::string(names[i]) + " Switch", {x + slot - 98, 204}, states[i]);
    }

    // Pill buttons in a row.
    Object* row = Kit::Node(card, "Buttons", Place::Rect(36, 272, inner, 112));
    // The layout group sets the positions, so the buttons are given x = 0, and without child
    // control they keep their own widths. 360 + 250 + 230 and two gaps of 24 make 888, which fits
    // the 912 of the row.
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(24);
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    Kit::PillButton(row, "Play", Place::Rect(0, 0, 360, 112), std::string("Play"));
    Kit::PillButton(row, "Receive", Place::Rect(0, 0, 250, 112), std::string("Receive"),
                    Kit::Tone::Secondary);
    Kit::SetEnabled(
        Kit::PillButton(row, "Locked", Place::Rect(0, 0, 230, 112), std::string("Locked")), false);
}

} // namespace

// Languages that are already installed are kept; they are read from the resource store only when
// none are ready.
void BuildGalleryScreen() {
    // The board fills its free cells from the language's letters: the languages are read now.
    if (!Localization::Instance().IsReady())
        Localization::Install(
            std::make_unique<Localization>(Localization::ReadLocales(ResourceStore::Instance())));
    Object* canvasObject = Object::Create("Gallery");
    canvasObject->AddComponent<Canvas>();

    Object* background = Object::Create("Background", canvasObject);
    background->Transform().Stretch();
    auto* sky = background->AddComponent<Image>();
    sky->raycastTarget = false;
    background->AddComponent<VerticalGradient>()->SetColors(Style::Palette::BackgroundTop,
                                                            Style::Palette::BackgroundBottom);

    // The reference-sized column, centred: taller phones and wider tablets get more sky.
    Object* column = Object::Create("Column", canvasObject);
    column->Transform().sizeDelta = {k_width, k_height};

    // Top bar: home, coins, settings.
    Icons::Home(Kit::FaceOf(Kit::RoundButton(column, "Home", {k_margin + 54, 102}, 108)), 108);
    // Centred on the column, x = 380 to 700, with its middle at y = 102, level with the two round
    // buttons.
    Label* coins = CoinBar(column, {k_width / 2 - 160, 58, 320, 88});
    Icons::Gear(
        Kit::FaceOf(Kit::RoundButton(column, "Settings", {k_width - k_margin - 54, 102}, 108)),
        108);

    // The quotation card and the board beside the leaderboard, as they are played.
    GameplaceController* board = GameplaceTemplate::CreateBoard(
        column, Place::Rect(k_margin, 192, k_width - 2 * k_margin, 320),
        Place::Rect(k_margin, 572, 600, 600), nullptr);
    board->Load(DemoLevel());
    LayoutSystem::Run(); // the cells are placed, so the drag below finds them
    // One answer is shown as found; the others are left for the user to find.
    Find(*board, 1);
    // Begins 36 right of the board, at x = 684, and its width of 348 ends it at the right margin,
    // 1032.
    BuildLeaderboard(column, {k_margin + 600 + 36, 572, k_width - 2 * k_margin - 636, 600});

    BuildHints(column, 1224, coins);
    BuildSettings(column, {k_margin, 1452, k_width - 2 * k_margin, 420});
}

// Returns 1 with a message on stderr when the window cannot open, otherwise the result of the
// window's run. The locals are destroyed in reverse order, so the UI system goes before the window
// and the runtime it was given.
int RunGalleryWindow(const char* title, const char* program) {
    Runtime runtime;
    // Half the column's 1080 by 1920, so the window has the same proportions.
    WindowBackend window({title, 540, 960});
    if (!window.IsOpen()) {
        std::fprintf(stderr, "%s: %s\n", program, window.Error().c_str());
        return 1;
    }
    UISystem ui(runtime, &window);
    BuildGalleryScreen();
    return window.Run(runtime);
}

} // namespace Quillory::Gallery
