/*
 * Builds the object trees of the background screen: the view with its card and grid, and the cells
 * that fill the grid. Create makes no cell itself; it hands the address of CreateCell to the list,
 * along with the grid's transform as the content. Both functions build the tree first, keep
 * pointers to the parts that matter, and add the controlling component last with those pointers.
 */
#include "Scenes/Backgrounds/BackgroundViewTemplate.h"

#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Game/Backgrounds/BackgroundList.h"
#include "Game/Common/GameConfig.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/TopBar.h"

#include <string>

namespace Halvane::Quillory {

namespace {
constexpr float k_frame = 10; // the frame around a thumbnail, and the selection's border
// A float because it takes part in the width sum; the grid's constraint gets it cast to int.
constexpr float k_columns = 3;
constexpr float k_gap = 24;
constexpr float k_topBarHeight = 104; // it holds only the way back, over the panel's title
} // namespace

BackgroundSelector* BackgroundViewTemplate::CreateCell(Engine::Object* parent) {
    Kit::Subtree cell(parent, "BackgroundSelector", Place::Rect(0, 0, k_cellSize.x, k_cellSize.y));
    Kit::Shape(cell, Style::Palette::Field, 28);
    Kit::MakePressable(cell);
    auto* button = cell.Add<Engine::Button>();
    button->targetGraphic = cell.Root()->GetComponent<Engine::Image>();

    // Inside the frame of 10 the window measures 244 by 450, and its mask cuts off whatever the
    // picture has beyond that.
    Engine::Object* window = Kit::Node(cell, "Thumbnail", Place::Fill(k_frame));
    window->AddComponent<Engine::RectMask>();
    Engine::Object* picture = Kit::Node(window, "Picture", Place::Fill());
    auto* image = picture->AddComponent<Engine::Image>();
    image->raycastTarget = false;
    auto* fitter = picture->AddComponent<Engine::AspectRatioFitter>();

    // A locked one: the padlock in a white disc, and its price.
    Engine::Object* lock = Kit::Node(cell, "Lock", Place::Fill(k_frame));
    Engine::Object* badge = Kit::Node(lock, "Badge", Place::Middle(0, -30, 112, 112));
    Kit::Shape(badge, Style::Palette::Light, 56);
    Icons::Padlock(Kit::Node(badge, "Icon", Place::Fill()), 112);
    Engine::Object* price = Kit::Node(lock, "Price", Place::Middle(0, 80, 176, 64));
    Kit::Shape(price, Style::Palette::Light, 32);
    Kit::Coin(price, {40, 32}, 40);
    // The price becomes plain text here, so a cell keeps the amount that was configured when it
    // was built.
    Kit::Text(price, "Amount", Place::Fill(66, 0, 16, 0),
              std::to_string(GameConfig::Current().CostUnlockBackground), Style::Face::Title,
              Style::TypeSize::Small);

    // The chosen one: a border over the frame and a tick on the top right corner, on top.
    Engine::Object* selected = Kit::Node(cell, "Selected", Place::Fill());
    auto* border = selected->AddComponent<Engine::Image>();
    // The radius is the cell's own 28 and the line is as thick as the frame, so the border covers
    // the frame and leaves the thumbnail free.
    border->SetSprite(Engine::ShapeSprites::RoundedOutline(28, k_frame));
    border->SetType(Engine::Image::Type::Sliced);
    border->color = Style::Palette::Secondary;
    border->raycastTarget = false;
    Engine::Object* tick = Kit::Node(selected, "Tick", Place::TopRight(-14, -14, 72, 72));
    Kit::Shape(tick, Style::Palette::Secondary, 36);
    Icons::Tick(Kit::Node(tick, "Icon", Place::Fill()), 72);

    return cell.Add<BackgroundSelector>(BackgroundSelector::Parts{
        .image = image, .aspectRatioFitter = fitter, .selectedObj = selected, .lockObj = lock});
}

BackgroundView* BackgroundViewTemplate::Create(Engine::Object* parent) {
    Kit::ViewFrame view(parent, "BackgroundView");
    Engine::Button* back = Kit::TopBar(view, k_topBarHeight).StartButton("Back", Icons::Home);

    // Three columns of 264 and two gaps of 24 make 840, plus a margin on both sides. The grid
    // below is inset by the same margins, so exactly three cells fit across; change these
    // together.
    const float width = k_columns * k_cellSize.x + (k_columns - 1) * k_gap + 2 * Style::k_margin;
    Engine::Object* card = Kit::Card(
        view, "Panel", Place::Rect((Style::k_referenceWidth - width) / 2, 200, width, 1690));
    Kit::Text(card, "Title", Place::Top(36, 96), Engine::LocalizedString("Backgrounds", "title"),
              Style::Face::Title, Style::TypeSize::ScreenTitle);
    Engine::Object* grid = Kit::Node(
        card, "Grid",
        Place::Fill(Style::k_margin, Style::k_cardBodyTop, Style::k_margin, Style::k_margin));
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize(k_cellSize);
    layout->SetSpacing({k_gap, k_gap});
    layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount, int(k_columns));
    // The content is the grid's own transform, so cells put under it are placed by the layout on
    // the same object.
    grid->AddComponent<BackgroundList>(BackgroundList::Parts{.backgroundObjectPrefab = &CreateCell,
                                                             .content = &grid->Transform()});

    return view.Add<BackgroundView>(BackgroundView::Parts{.view = view.parts, .quitButton = back});
}

} // namespace Halvane::Quillory
