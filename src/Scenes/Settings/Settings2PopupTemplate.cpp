/*
 * Builds the music popup: a switch row above a list of tracks, on a card whose height follows the
 * number of clips in BackgroundMusicManager. Create counts the clips first, because the frame
 * takes its size when it is made. It adds no track rows itself but passes CreateElement on as the
 * prefab function, together with the list as their parent. The row height and gap are shared by
 * the height sum, the layout and CreateElement, so these have to change together.
 */
#include "Scenes/Settings/Settings2PopupTemplate.h"

#include "Engine/UI/VerticalLayoutGroup.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Scenes/Settings/SettingRow.h"

namespace Halvane::Quillory {

namespace {
constexpr float k_cardWidth = Style::k_popupWidth;
constexpr float k_width = k_cardWidth - 2 * Style::k_margin;
constexpr float k_rowHeight = 120;
constexpr float k_rowGap = 2 * Style::k_grid;
// The list starts below the switch row, with two grid steps between them.
constexpr float k_listTop = SettingRow::k_height + 2 * Style::k_grid;
} // namespace

MusicElement* Settings2PopupTemplate::CreateElement(Engine::Object* parent) {
    Kit::Subtree row(parent, "MusicElement", Place::Rect(0, 0, k_width, k_rowHeight));
    Kit::Shape(row, Style::Palette::Field, 28);
    Kit::MakePressable(row);
    // The highlight is a child object of its own, handed over as selectedObj, so it can be
    // switched on and off apart from the row's panel.
    Engine::Object* chosen = Kit::Node(row, "Chosen", Place::Fill());
    Kit::Shape(chosen, Style::Palette::Secondary, 28);
    auto* name = Kit::Text(row, "Name", Place::Fill(36, 0, 36, 0), std::string(),
                           Style::Face::BodyBold, Style::TypeSize::Body,
                           Style::Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    auto* button = row.Add<Engine::Button>();
    button->targetGraphic = row.Root()->GetComponent<Engine::Image>();
    // Only the row's root is made inactive; the children keep their own state and appear with it.
    row.Root()->SetActive(false); // rows show once they have their track
    return row.Add<MusicElement>(
        MusicElement::Parts{.text = name,
                            .button = button,
                            .selectedObj = chosen,
                            .selectedTextColor = Style::Palette::OnColour,
                            .unselectedTextColor = Style::Palette::PrimaryText});
}

Settings2Popup* Settings2PopupTemplate::Create(Engine::Object* parent) {
    // Tall enough for every track.
    const float tracks = float(BackgroundMusicManager::GetClips().size());
    // Each row counts with a gap and the last gap is taken off again: three tracks give 3 * 120
    // plus two gaps. With no clips the maximum keeps room for one row, 120, where the sum would
    // otherwise be minus one gap.
    const float listHeight = std::max(tracks, 1.0f) * (k_rowHeight + k_rowGap) - k_rowGap;
    Kit::PopupFrame popup(
        parent, "Settings2Popup",
        {k_cardWidth, Style::k_cardBodyTop + k_listTop + listHeight + Style::k_margin},
        Engine::LocalizedString("Settings", "musicTrack"));
    // The row gets a node of its own, so its "Name" and "Switch" children sit under "Music" rather
    // than straight in the body.
    auto* music = SettingRow::WithSwitch(Kit::Node(popup.body, "Music", Place::Fill()), 0, k_width,
                                         Engine::LocalizedString("Settings", "music"));
    Engine::Object* list = Kit::Node(popup.body, "Tracks", Place::Fill(0, k_listTop, 0, 0));
    auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(k_rowGap);
    // The rows keep the size CreateElement gives them. Letting the layout stretch them would break
    // the match with listHeight.
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    return popup.Add<Settings2Popup>(Settings2Popup::Parts{.frame = popup.parts,
                                                           .musicToggle = music,
                                                           .musicElementPrefab = &CreateElement,
                                                           .content = &list->Transform()});
}

} // namespace Halvane::Quillory
