/*
 * Builds the level selection and the two kinds of cell that its lists show. Create lays out the
 * top bar and two panels over the same area, each holding a recycling list, and then adds the
 * components that drive them. The lists get CreateCategoryObject and CreateLevelObject as function
 * pointers, so no cell is built here. Each cell carries all of its faces (open, locked, loading,
 * score) at once and hands them to its component to switch. The cell heights given to the lists
 * must match the heights that the cell functions build.
 */
#include "Scenes/Levels/LevelOptionsTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Levels/CategoryList.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/TopBar.h"
#include "Scenes/Levels/ScoreBarTemplate.h"
#include "Tessivar/ImageRequester/ImageGarbageCollector.h"

namespace Halvane::Quillory {

namespace {

using Engine::LocalizedString;
using Engine::Object;
namespace Palette = Style::Palette;

// The panels begin three grid steps below the lower edge of the tall top bar, so a change to the
// bar's height moves them along.
constexpr float k_panelsTop = Style::TopBar::Top + Style::TopBar::TallHeight + 3 * Style::k_grid;
constexpr float k_picture = 216;
constexpr float k_badge = 112;
// A category's line under its name: its progress, or what keeps it from being played.
constexpr float k_statusWidth = 640;

// A round badge with an icon, centred in its parent.
Object* Badge(Object* parent, const char* name, const Place& place, Engine::Color colour,
              void (*icon)(Object*, float)) {
    // The corner radius is half of the width and the icon gets the width as its side, so the place
    // must be square and of a fixed size. A 112 by 112 place gives a radius of 56, a full circle.
    Object* badge = Kit::Node(parent, name, place);
    Kit::Shape(badge, colour, place.sizeDelta.x / 2);
    icon(Kit::Node(badge, "Icon", Place::Fill()), place.sizeDelta.x);
    return badge;
}

// A picture that a locked cell dims: the card's colour laid over it lets 45 % of it through.
Object* LockVeil(Object* parent, const Place& place) {
    // The alpha is the share that the veil hides, the complement of k_lockedDim: a dim of 0.45
    // would make a veil of 0.55. Veil and picture must use the same place, or a bright edge of the
    // picture would stay uncovered.
    Object* veil = Kit::Node(parent, "Veil", place);
    Kit::Shape(veil, Palette::Card.WithAlpha(1 - Style::k_lockedDim), 0);
    return veil;
}

// A vertical list of cells in a clipped viewport filling the parent.
Engine::RecyclingScrollList* ScrollingList(Object* panel, Engine::Vector2 cellSize, float spacing) {
    Object* viewport = Kit::Node(panel, "Viewport", Place::Fill());
    // The viewport needs a graphic to receive raycasts, even a fully clear one. Without it a drag
    // that starts in the gap between two cells would have nothing to hit.
    Kit::Shape(viewport, Engine::Color::Clear(), 0)->raycastTarget = true; // drags anywhere
    viewport->AddComponent<Engine::RectMask>();
    Object* content = Kit::Node(viewport, "Content", Place::Top(0, 0));
    auto* scroll = viewport->AddComponent<Engine::ScrollView>();
    scroll->content = &content->Transform();
    // The list sits on the same object as the scroll view, and the callers add their own list
    // component to that object through GetObject().
    auto* list = viewport->AddComponent<Engine::RecyclingScrollList>();
    list->cellSize = cellSize;
    list->spacing = {spacing, spacing};
    list->padding = {Style::k_margin, Style::k_margin, 12, 48};
    return list;
}

} // namespace

// A category card has a picture and a name that both states share, and two faces above them, Open
// and Locked. Both faces are built active and fill the card; the component gets them as unlockObj
// and lockObj to show one of them.
CategoryObject* LevelOptionsTemplate::CreateCategoryObject(Object* parent) {
    const float h = k_categoryCellHeight;
    Kit::Subtree cell(parent, "CategoryObject", Place::Rect(0, 0, Style::k_contentWidth, h));
    Object* card = Kit::Card(cell, "Card", Place::Fill());
    Kit::MakePressable(card);
    auto* button = card->AddComponent<Engine::Button>();
    button->targetGraphic = card->GetComponent<Engine::Image>();
    button->colors.disabled = Engine::Color::White(); // a locked card shows its lock instead

    const Place picturePlace = Place::Rect(24, 24, k_picture, k_picture);
    auto* picture = Kit::Node(card, "Picture", picturePlace)->AddComponent<Engine::RawImage>();
    picture->raycastTarget = false;
    // The left inset of 272 is the picture's 24 margin, its 216 width and a gap of 32. The bottom
    // inset is worked out from the cell height so that the line stays 84 high: with h = 264 it is
    // 144, and 264 - 36 - 144 = 84.
    auto* name = Kit::Text(card, "Name", Place::Fill(k_picture + 56, 36, 32, h - 36 - 84),
                           std::string(), Style::Face::Title, Style::TypeSize::Button,
                           Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    name->SetWrapping(false);
    // The label is made from a plain empty string, so the localizer is added by hand here. The
    // requirement label below is made from a LocalizedString, and its localizer is fetched with
    // GetComponent instead.
    auto* nameText = name->GetObject()->AddComponent<Engine::LocalizedText>(); // set per category

    Object* open = Kit::Node(card, "Open", Place::Fill());
    // Progress and Requirement take the same rectangle, at 272, 128, so they would print over each
    // other if both faces were active.
    auto* progress =
        Kit::Text(open, "Progress", Place::Rect(k_picture + 56, 128, k_statusWidth, 56),
                  std::string("..."), Style::Face::BodyBold, Style::TypeSize::Body,
                  Palette::SecondaryText, Engine::HorizontalAlignment::Left);
    Object* recent = Kit::Node(open, "Recent", Place::Rect(k_picture + 56, 188, 280, 52));
    Kit::Shape(recent, Palette::Secondary, 26);
    Kit::Text(recent, "Text", Place::Fill(), LocalizedString("Levels", "recent"),
              Style::Face::BodyBold, Style::TypeSize::Small, Palette::OnColour);

    Object* locked = Kit::Node(card, "Locked", Place::Fill());
    LockVeil(locked, picturePlace);
    // The centre is that of the picture, 24 + 216 / 2 = 132 on both axes, not that of the card.
    Badge(locked, "Padlock",
          Place::Centred(24 + k_picture / 2, 24 + k_picture / 2, k_badge, k_badge), Palette::Light,
          Icons::Padlock);
    auto* requirement =
        Kit::Text(locked, "Requirement", Place::Rect(k_picture + 56, 128, k_statusWidth, 56),
                  LocalizedString("Levels", "requiredScore"), Style::Face::BodyBold,
                  Style::TypeSize::Body, Palette::SecondaryText, Engine::HorizontalAlignment::Left);

    return cell.Add<CategoryObject>(CategoryObject::Parts{
        .image = picture,
        .categoryLocalize = nameText,
        .levelText = progress,
        .recentlyObj = recent,
        .requiredScoreLocalize = requirement->GetComponent<Engine::LocalizedText>(),
        .lockObj = locked,
        .unlockObj = open,
        .button = button});
}

// A square tile whose layers lie over one another in the order they are made: loading face,
// picture, lock, score. The card is inset by 6 on each side, which leaves 12 between neighbouring
// tiles although the list's own spacing is 0. The picture is inset by another 18, so at full size
// it measures 480 - 12 - 36 = 432.
LevelObject* LevelOptionsTemplate::CreateLevelObject(Object* parent) {
    Kit::Subtree cell(parent, "LevelObject", Place::Rect(0, 0, 480, 480));
    Object* card = Kit::Card(cell, "Card", Place::Fill(6));
    Kit::MakePressable(card);
    auto* button = cell.Add<Engine::Button>();
    button->targetGraphic = card->GetComponent<Engine::Image>();
    // Tiles are drawn again in every frame of a scroll: opaque, the card is copied rather than
    // blended, and its middle, which the picture (or the loading face) covers, is left out.
    auto* cardImage = card->GetComponent<Engine::Image>();
    cardImage->color = Palette::Light;
    cardImage->SetFillCenter(false);

    const Place picturePlace = Place::Fill(18);
    // The loading face uses the picture's place for its ground. It has to cover the card's open
    // middle for as long as the picture does not.
    Object* loading = Kit::Node(card, "Loading", Place::Fill());
    Kit::Shape(Kit::Node(loading, "Ground", picturePlace), Palette::Field, 0);
    Kit::Spinner(loading, Place::Middle(0, -36, 120, 120));
    Object* pictureObject = Kit::Node(card, "Picture", picturePlace);
    auto* picture = pictureObject->AddComponent<Engine::RawImage>();
    picture->raycastTarget = false;
    pictureObject->AddComponent<Tessivar::ImageRequester::ImageGarbageCollector>();

    Object* locked = Kit::Node(card, "Locked", Place::Fill());
    LockVeil(locked, picturePlace);
    // Above the middle, clear of the score chip on the smaller tiles of a tablet.
    Badge(locked, "Padlock", Place::Middle(0, -36, k_badge, k_badge), Palette::Light,
          Icons::Padlock);

    // The tick and the score chip share one parent, so they can be hidden together, and each is
    // handed over as well so that it can be switched alone.
    Object* hold = Kit::Node(card, "ScoreHold", Place::Fill());
    Object* tick =
        Badge(hold, "Tick", Place::TopRight(30, 30, 88, 88), Palette::Secondary, Icons::Tick);
    Object* chip = Kit::Node(hold, "Score", Place::Bottom(36, 72, 96));
    Kit::Shape(chip, Palette::Card, 36);
    auto* score = Kit::Text(chip, "Text", Place::Fill(), LocalizedString("Levels", "levelScore"),
                            Style::Face::BodyBold, Style::TypeSize::Small, Palette::PrimaryText);
    score->SetWrapping(false);

    return cell.Add<LevelObject>(
        LevelObject::Parts{.lockObj = locked,
                           .loadingObj = loading,
                           .image = picture,
                           .scoreText = score->GetComponent<Engine::LocalizedText>(),
                           .tickObj = tick,
                           .scoreHold = hold,
                           .scoreChip = chip});
}

// The order of the last steps follows from what the parts need. LevelList comes before the view,
// which takes it as a part, and CategoryList comes after the view, because it takes the view as a
// part.
LevelOptionsView* LevelOptionsTemplate::Create(Object* parent) {
    Kit::ViewFrame view(parent, "LevelOptionsView");
    Object* root = view.Root();

    Kit::TopBar topBar(root, Style::TopBar::TallHeight);
    Engine::Button* back = topBar.StartButton("Back", Icons::Back);
    ScoreBarTemplate::Create(topBar.ScorePlace());
    // The two titles fade into each other as the panels slide.
    auto title = [&](const char* name, const char* key) {
        // Each title gets a canvas group of its own, so one can fade out while the other fades in.
        // Both are made by the same call on the same bar, differing only in node name and text
        // key.
        return topBar
            .Title(name, LocalizedString("Levels", key), Engine::HorizontalAlignment::Left)
            ->GetObject()
            ->AddComponent<Engine::CanvasGroup>();
    };
    auto* categoriesTitle = title("CategoriesTitle", "categoriesTitle");
    auto* levelsTitle = title("LevelsTitle", "levelsTitle");

    Object* panels = Kit::Node(root, "Panels", Place::Fill(0, k_panelsTop, 0, Style::k_bannerRoom));
    // Both panels fill the same area and start on top of each other. The view gets their
    // transforms and is the one to move them apart.
    Object* categoriesPanel = Kit::Node(panels, "CategoriesPanel", Place::Fill());
    Engine::RecyclingScrollList* categories =
        ScrollingList(categoriesPanel, {0, k_categoryCellHeight}, 28);
    Object* levelPanel = Kit::Node(panels, "LevelPanel", Place::Fill());
    // The height of 480 repeats the size set in CreateLevelObject, so the two have to be changed
    // together. The category list avoids this by sharing k_categoryCellHeight.
    Engine::RecyclingScrollList* levels = ScrollingList(levelPanel, {0, 480}, 0);
    auto* levelList = levels->GetObject()->AddComponent<LevelList>(
        LevelList::Parts{.loopScroll = levels, .levelObjectPrefab = &CreateLevelObject});

    auto* behaviour = view.Add<LevelOptionsView>(
        LevelOptionsView::Parts{.frame = view.parts,
                                .categoriesTextFade = categoriesTitle,
                                .levelsTextFade = levelsTitle,
                                .backButton = back,
                                .categoriesPanel = &categoriesPanel->Transform(),
                                .levelPanel = &levelPanel->Transform(),
                                .levelList = levelList});
    categories->GetObject()->AddComponent<CategoryList>(
        CategoryList::Parts{.loopScroll = categories,
                            .categoryObjectPrefab = &CreateCategoryObject,
                            .view = behaviour});
    return behaviour;
}

} // namespace Halvane::Quillory
