/*
 * Builds two popups that mostly show text: one with a message and a button that opens a store
 * page, the other with a column of titled sections. Both take the kit's frame, fill its body and
 * end by adding a component that needs nothing but the frame's parts.
 */
#include "Scenes/Settings/InformationPopupTemplates.h"

#include "Game/Common/GameConfig.h"
#include "Game/Sharing/OpenURLButton.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

MoreGamesPopup* MoreGamesPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "MoreGamesPopup", {Style::k_popupWidth, 640},
                          Engine::LocalizedString("MoreGames", "title"));
    Kit::Message(popup.body, Place::Top(0, 180), "MoreGames");
    Engine::Button* visit =
        Kit::PillButton(popup.body, "Visit", Place::Bottom(0, Style::PillHeight::Regular, 120),
                        Engine::LocalizedString("MoreGames", "visit"), Kit::Tone::Primary);
    const GameConfig& config = GameConfig::Current();
    // Both store addresses are passed on, so the choice between the platforms is made in
    // OpenURLButton and not here.
    visit->GetObject()->AddComponent<OpenURLButton>(OpenURLButton::Parts{
        .urlAndroid = config.StoreGooglePlayUrl, .urlIOS = config.StoreAppStoreUrl});
    return popup.Add<MoreGamesPopup>(popup.parts);
}

MusicLicensesPopup* MusicLicensesPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "MusicLicensesPopup", {940, 1220},
                          Engine::LocalizedString("MusicLicenses", "title"));
    struct Section {
        const char* title;
        const char* text;
        float height; // of its text
    };
    // Each title and text string serves twice, as the node's name and as its key in the
    // MusicLicenses texts. The heights are set by hand: a longer text needs a larger value here,
    // and the card's height of 1220 does not grow with it.
    const Section sections[] = {
        {"musicTitle", "message", 110}, {"fontsTitle", "fonts", 210}, {"textsTitle", "texts", 320}};
    float y = 0;
    for (const Section& section : sections) {
        Kit::Paragraph(popup.body, section.title, Place::Top(y, 60),
                       Engine::LocalizedString("MusicLicenses", section.title),
                       Style::Face::BodyBold, Style::TypeSize::Body, Style::Palette::PrimaryText);
        Kit::Paragraph(popup.body, section.text, Place::Top(y + 68, section.height),
                       Engine::LocalizedString("MusicLicenses", section.text), Style::Face::Body,
                       Style::TypeSize::Small, Style::Palette::SecondaryText);
        // The 68 is the title's 60 and a gap of 8. With g for the grid step, the second title
        // starts at 68 + 110 + 3g = 178 + 3g and the third at 456 + 6g.
        y += 68 + section.height + 3 * Style::k_grid;
    }
    return popup.Add<MusicLicensesPopup>(popup.parts);
}

} // namespace Halvane::Quillory
