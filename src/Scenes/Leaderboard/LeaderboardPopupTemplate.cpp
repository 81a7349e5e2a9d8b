/*
 * Builds the leaderboard popup: the player's own row on top, a clipped scrolling list with a
 * loading ring over the same area, and the rename button at the bottom. CreateRow makes the
 * player's row and also serves as the list's row factory, so both have one layout. LeaderboardList
 * is added once its parts exist, is then set as the source of the recycling list, and goes to
 * LeaderboardPopup at the end.
 */
#include "Scenes/Leaderboard/LeaderboardPopupTemplate.h"

#include "Engine/UI/InlineSprites.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Leaderboard/LeaderboardList.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Leaderboard/LeaderboardPictures.h"

#include <cmath>
#include <numbers>

namespace Halvane::Quillory {

namespace {

using Engine::Object;
namespace Palette = Style::Palette;

constexpr Engine::Vector2 k_cardSize{960, 1560};
constexpr float k_width = k_cardSize.x - 2 * Style::k_margin;
constexpr float k_rowHeight = 120;
constexpr float k_playerTop = 0;
// The player's row and a gap of three grid steps come before the list.
constexpr float k_listTop = k_rowHeight + 3 * Style::k_grid;
constexpr float k_buttonHeight = 140;
constexpr float k_bodyHeight = k_cardSize.y - Style::k_cardBodyTop - Style::k_margin;
// The list gets what is left of the body after the player's row, the button and a gap on either
// side of the list. A taller row or button therefore shrinks the list and not the card.
constexpr float k_listHeight = k_bodyHeight - k_listTop - k_buttonHeight - 3 * Style::k_grid;

// The image starts without a sprite. It takes no pointer, so a press on it goes to what lies
// behind.
Engine::Image* Picture(Object* parent, std::string name, const Place& place) {
    Object* object = Kit::Node(parent, std::move(name), place);
    auto* image = object->AddComponent<Engine::Image>();
    image->raycastTarget = false;
    return image;
}

// Eight dots on a ring, fading round it; the list turns it while it waits.
Engine::RectTransform* Spinner(Object* parent) {
    constexpr float side = 120, dot = 22;
    Object* spinner = Kit::Node(parent, "Loading", Place::Middle(0, 0, side, side));
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, clockwise from the top: i = 2 has sine 1 and cosine 0, which puts
        // the dot's centre at x = 60 + 49 = 109, y = 60. Its edge then just touches the side of
        // the 120 square.
        float angle = float(i) * std::numbers::pi_v<float> / 4;
        Object* d =
            Kit::Node(spinner, "Dot",
                      Place::Centred(side / 2 + std::sin(angle) * (side - dot) / 2,
                                     side / 2 - std::cos(angle) * (side - dot) / 2, dot, dot));
        // Dividing by 9 and not 8 keeps the last dot clearly visible: its alpha is 1 - 7 / 9,
        // about 0.22.
        Kit::Shape(d, Palette::Secondary.WithAlpha(1 - float(i) / 9), dot / 2);
    }
    return &spinner->Transform();
}

} // namespace

LBUser* LeaderboardPopupTemplate::CreateRow(Object* parent, float width) {
    // The sprites are shared, so another row costs references and no new painting.
    const LeaderboardPictures::RowPictures& pictures = LeaderboardPictures::Rows();
    Kit::Subtree row(parent, "LBUser", Place::Rect(0, 0, width, k_rowHeight));
    auto* background = Kit::Shape(row, Palette::RowStripe, 28);
    Engine::Image* medal = Picture(row, "Medal", Place::Centred(62, k_rowHeight / 2, 84, 84));
    // The rank has the medal's centre but a wider box, from 6 to 118, which still ends before the
    // avatar's left edge at 130.
    auto* rank = Kit::Text(row, "Rank", Place::Centred(62, k_rowHeight / 2, 112, 84), "",
                           Style::Face::Title, Style::TypeSize::Body, Palette::SecondaryText);
    Engine::Image* avatar = Picture(row, "Avatar", Place::Centred(172, k_rowHeight / 2, 84, 84));
    // The name's width follows the row's: at a width of 860 it runs from 232 to 590, and the score
    // from 598 to 836. A change to one offset has to leave the other's box clear.
    auto* name = Kit::Text(row, "Name", Place::Rect(232, 0, width - 232 - 270, k_rowHeight), "",
                           Style::Face::BodyBold, Style::TypeSize::Body, Palette::PrimaryText,
                           Engine::HorizontalAlignment::Left);
    // Another player's name is shown as typed: a tag in it is text, not markup.
    name->SetRichText(false);
    // The name stays on one line; a long one shrinks from the body size, down to 0.8 of the small
    // size at the least.
    name->SetWrapping(false);
    name->SetAutoSizing(true);
    name->SetFontSizeRange(Style::TypeSize::Small * 0.8f, Style::TypeSize::Body);
    auto* score = Kit::Text(row, "Score", Place::Rect(width - 262, 0, 238, k_rowHeight), "",
                            Style::Face::Title, Style::TypeSize::Body, Palette::PrimaryText,
                            Engine::HorizontalAlignment::Right);
    return row.Add<LBUser>(LBUser::Parts{.usernameText = name,
                                         .scoreText = score,
                                         .orderText = rank,
                                         .orderImage = medal,
                                         .firstOrderTexture = pictures.gold,
                                         .secondOrderTexture = pictures.silver,
                                         .thirdOrderTexture = pictures.bronze,
                                         .image = background,
                                         .firstColor = Palette::RowGold,
                                         .secondColor = Palette::RowSilver,
                                         .thirdColor = Palette::RowBronze,
                                         .otherColor1 = Palette::RowStripe,
                                         .otherColor2 = Palette::Light,
                                         .topTextColor = Palette::PrimaryText,
                                         .otherTextColor = Palette::SecondaryText,
                                         .avatarImg = avatar,
                                         .normalTexture = pictures.avatar,
                                         .alternateTexture = pictures.alternateAvatar});
}

LeaderboardPopup* LeaderboardPopupTemplate::Create(Object* parent) {
    // Labels refer to the picture by this name, so it is registered before any row is built.
    Engine::InlineSprites::Register(
        "score", LeaderboardPictures::ScoreStar(Palette::MedalGold, Palette::MedalGoldRim));
    Kit::PopupFrame popup(parent, "LeaderboardPopup", k_cardSize,
                          Engine::LocalizedString("Leaderboard", "title"));

    // The list's object holds the player's row, the viewport and the spinner, so that hiding
    // the viewport while loading leaves the list itself active.
    Object* board = Kit::Node(popup.body, "Leaderboard", Place::Fill());
    // The player's own row, framed in the secondary colour.
    Object* playerFrame = Kit::Node(
        board, "Player", Place::Rect(-6, k_playerTop - 6, k_width + 12, k_rowHeight + 12));
    // The frame reaches 6 past the row on each side, and its radius is the row's 28 plus those 6,
    // so the border keeps an even thickness round the corners.
    Kit::Shape(playerFrame, Palette::Secondary, 34);
    LBUser* player = CreateRow(playerFrame, k_width);
    // CreateRow puts a row at its parent's top left corner. This moves it 6 in from the frame's
    // left and top edges; y is negative because anchored positions count upwards.
    player->Transform().anchoredPosition = {6, -6};
    // The background sits on the row's root, while the medal and the avatar are on child nodes, so
    // this lookup finds the background.
    player->GetComponent<Engine::Image>()->color = Palette::Light; // its row's background

    Object* viewport =
        Kit::Node(board, "Viewport", Place::Rect(0, k_listTop, k_width, k_listHeight));
    // Cuts off the rows that stick out above or below the viewport while scrolling.
    viewport->AddComponent<Engine::RectMask>();
    // A clear picture, so that a drag anywhere on the list reaches the scroll view.
    viewport->AddComponent<Engine::Image>()->color = Engine::Color(1, 1, 1, 0);
    Object* content = Kit::Node(viewport, "Content", Place::Rect(0, 0, k_width, 0));
    auto* scroll = viewport->AddComponent<Engine::ScrollView>();
    scroll->content = &content->Transform();
    scroll->viewport = &viewport->Transform();
    auto* recycling = viewport->AddComponent<Engine::RecyclingScrollList>();
    recycling->cellSize = {k_width, k_rowHeight};
    recycling->spacing = {0, Style::k_grid};

    // A sibling of the viewport with the same rectangle: the ring is centred on the list's area,
    // yet stays visible when the viewport is hidden.
    Object* loadingArea =
        Kit::Node(board, "LoadingArea", Place::Rect(0, k_listTop, k_width, k_listHeight));
    Engine::RectTransform* spinner = Spinner(loadingArea);

    // Fills the lowest k_buttonHeight of the body, which k_listHeight leaves free.
    Engine::Button* rename = Kit::PillButton(
        popup.body, "ChangeUsername", Place::Bottom(0, k_buttonHeight, 150),
        Engine::LocalizedString("Leaderboard", "changeUsername"), Kit::Tone::Secondary);

    // The row function captures nothing, as k_width is a constant, so it can still be called after
    // Create has returned.
    auto* list = board->AddComponent<LeaderboardList>(LeaderboardList::Parts{
        .scrollRect = recycling,
        .itemPrefab = [](Object* parentOfRow) { return CreateRow(parentOfRow, k_width); },
        .player = player,
        .loadingTrans = spinner,
        .viewport = viewport});
    // The list and the recycling list need each other: the first gets its pointer on construction,
    // the second only here, when the list exists.
    recycling->SetItemSource(list);
    recycling->SetDataSource(list);
    return popup.Add<LeaderboardPopup>(LeaderboardPopup::Parts{
        .frame = popup.parts, .leaderboardList = list, .changeUsernameButton = rename});
}

} // namespace Halvane::Quillory
