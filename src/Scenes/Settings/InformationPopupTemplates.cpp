#include "Scenes/Settings/InformationPopupTemplates.h"

#include "Game/Common/GameConfig.h"
#include "Game/Sharing/OpenURLButton.h"
#include "Game/Sharing/OutsideAction.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {

// A text that wraps in its place.
Engine::Label* Paragraph(Engine::Object* parent, const char* name, const Place& place,
                         Engine::LocalizedString text, Style::Face face, float size,
                         Engine::Color color,
                         Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Left,
                         Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Top) {
    auto* label = Kit::Text(parent, name, place, text, face, size, color, alignment, vertical);
    label->SetWrapping(true);
    return label;
}

// A popup's message, centred under its title.
void Message(Engine::Object* body, const Place& place, const char* table) {
    Paragraph(body, "Message", place, Engine::LocalizedString(table, "message"), Style::Face::Body,
              Style::TypeSize::Body, Style::Palette::SecondaryText,
              Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
}

} // namespace

MoreGamesPopup* MoreGamesPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "MoreGamesPopup", {900, 640},
                          Engine::LocalizedString("MoreGames", "title"));
    Message(popup.body, Place::Top(0, 180), "MoreGames");
    Engine::Button* visit =
        Kit::PillButton(popup.body, "Visit", Place::Bottom(0, 150, 120),
                        Engine::LocalizedString("MoreGames", "visit"), Kit::Tone::Primary);
    const GameConfig& config = GameConfig::Current();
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
    const Section sections[] = {
        {"musicTitle", "message", 110}, {"fontsTitle", "fonts", 210}, {"textsTitle", "texts", 320}};
    float y = 0;
    for (const Section& section : sections) {
        Paragraph(popup.body, section.title, Place::Top(y, 60),
                  Engine::LocalizedString("MusicLicenses", section.title), Style::Face::BodyBold,
                  Style::TypeSize::Body, Style::Palette::PrimaryText);
        Paragraph(popup.body, section.text, Place::Top(y + 68, section.height),
                  Engine::LocalizedString("MusicLicenses", section.text), Style::Face::Body,
                  Style::TypeSize::Small, Style::Palette::SecondaryText);
        y += 68 + section.height + 3 * Style::k_grid;
    }
    return popup.Add<MusicLicensesPopup>(popup.parts);
}

RequestReviewPopup* RequestReviewPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "RequestReviewPopup", {900, 760},
                          Engine::LocalizedString("Review", "title"));
    Message(popup.body, Place::Top(0, 160), "Review");
    Engine::Button* rate = Kit::PillButton(popup.body, "Rate", Place::Bottom(132, 120, 60),
                                           Engine::LocalizedString("Review", "rate"));
    Engine::Button* report =
        Kit::PillButton(popup.body, "Report", Place::Bottom(0, 110, 60),
                        Engine::LocalizedString("Settings", "reportProblem"), Kit::Tone::Secondary);
    return popup.Add<RequestReviewPopup>(RequestReviewPopup::Parts{
        .frame = popup.parts, ._rateButton = rate, ._reportButton = report});
}

} // namespace Halvane::Quillory
