#pragma once
// The house style, once: every colour, size and distance the screens use. Nothing outside this
// file writes a house colour as a number; templates name the role instead (Palette::Card).
// Sizes and distances are canvas units of the 1080 × 1920 reference canvas.
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

#include <array>

namespace Halvane::Quillory::Style {

inline constexpr float k_referenceWidth = 1080;
inline constexpr float k_referenceHeight = 1920;

namespace Palette {
using Engine::Color;
// The default theme's background, a soft sunrise from top to bottom.
inline constexpr Color BackgroundTop = Color::FromHex(0xFFE8C7);
inline constexpr Color BackgroundBottom = Color::FromHex(0xF7B58C);
inline constexpr Color Card = Color(1, 1, 1, 0.96f);
inline constexpr Color Shadow = Color(0, 0, 0, 0.12f);
inline constexpr Color Scrim = Color(0, 0, 0, 0.40f); // behind popups
inline constexpr Color PrimaryText = Color::FromHex(0x2B2F4C);
inline constexpr Color SecondaryText = Color::FromHex(0x6B6F8E);
inline constexpr Color OnColour = Color::White(); // labels on coloured buttons
inline constexpr Color Primary = Color::FromHex(0xFF7A45);
inline constexpr Color PrimaryEdge = Color::FromHex(0xD95A2B);
inline constexpr Color Secondary = Color::FromHex(0x3BB3A8);
inline constexpr Color SecondaryEdge = Color::FromHex(0x2A8A81);
// White round buttons (home, settings) sit on a warm edge.
inline constexpr Color Light = Color::White();
inline constexpr Color LightEdge = Color::FromHex(0xE9D6C4);
inline constexpr Color Disabled = Color::FromHex(0xC9CBD6);
inline constexpr Color DisabledText = Color::FromHex(0x8E91A6);
inline constexpr Color Coin = Color::FromHex(0xFFC93C);
inline constexpr Color CoinRim = Color::FromHex(0xE0A100);
// Inside cards: input fields, every other list row, small chips.
inline constexpr Color Field = Color::FromHex(0xF3F4F8);
inline constexpr Color RowStripe = Color::FromHex(0xFFF4E8);
inline constexpr Color Chip = Color::FromHex(0xEEF0F6);
// A light veil behind text that lies on the background (the menu's tagline and button names),
// so it stays readable on the darker backgrounds too.
inline constexpr Color Veil = Color(1, 1, 1, 0.7f);
// The developer tools' dark panel.
inline constexpr Color Tool = PrimaryText;
// The leaderboard's three medals with their rims, and the rows of their places.
inline constexpr Color MedalGold = Coin;
inline constexpr Color MedalGoldRim = CoinRim;
inline constexpr Color MedalSilver = Color::FromHex(0xCDD3DC);
inline constexpr Color MedalSilverRim = Color::FromHex(0x9AA3B2);
inline constexpr Color MedalBronze = Color::FromHex(0xEDA46B);
inline constexpr Color MedalBronzeRim = Color::FromHex(0xC07640);
inline constexpr Color RowGold = Color::FromHex(0xFFF0C2);
inline constexpr Color RowSilver = Color::FromHex(0xEEF1F6);
inline constexpr Color RowBronze = Color::FromHex(0xFCE5D3);
// The keyboard focus: a dark band with a light line inside it, seen on every background.
inline constexpr Color FocusBand = PrimaryText;
inline constexpr Color FocusLine = Color::White();
// The board's keyboard cursor, round the cell it is on.
inline constexpr Color BoardCursor = PrimaryText;
// The badges that mark found words for players who tell the word colours apart poorly: a dark
// shape on a light disc with a dark rim.
inline constexpr Color WordMark = PrimaryText;
inline constexpr Color WordMarkBack = Color::White();
// The avatars of the leaderboard: the usual one and the alternative one.
inline constexpr Color AvatarBack = Color::FromHex(0xFFE0CC);
inline constexpr Color AvatarBackAlternate = Color::FromHex(0xD3F0EC);
// The stage of the test ad network's full-screen ads: darker than any screen of the game, so a
// test ad is never taken for part of it.
inline constexpr Color AdStage = Color::FromHex(0x15172B);
} // namespace Palette

// Found-word lines and hint dots: readable under white letters.
inline constexpr std::array<Engine::Color, 12> WordColors = {
    Engine::Color::FromHex(0xFF6B6B), Engine::Color::FromHex(0xFFA94D),
    Engine::Color::FromHex(0xFFD43B), Engine::Color::FromHex(0x69DB7C),
    Engine::Color::FromHex(0x38D9A9), Engine::Color::FromHex(0x4DABF7),
    Engine::Color::FromHex(0x748FFC), Engine::Color::FromHex(0x9775FA),
    Engine::Color::FromHex(0xDA77F2), Engine::Color::FromHex(0xF783AC),
    Engine::Color::FromHex(0xA9E34B), Engine::Color::FromHex(0x3BC9DB)};

// The word colours for players who tell colours apart poorly (the safe word colours option):
// deep red, rust, olive, green, teal, blue, violet, orchid. Simulated protanopia, deuteranopia
// and tritanopia (Machado, Oliveira and Fernandes 2009, full severity) keep every two of them
// at least 11.9 apart in CIEDE2000, as they are and as drawn at the lines' alpha over the
// card (the word colours above: 1.4, 2.4 and 3.2); white letters keep a contrast of 2.5 or
// more on them (above: 1.4). A level holds at most 7 words, so 8 colours serve.
inline constexpr std::array<Engine::Color, 8> SafeWordColors = {
    Engine::Color::FromHex(0x980404), Engine::Color::FromHex(0xAC5426),
    Engine::Color::FromHex(0x989A00), Engine::Color::FromHex(0x00AA6C),
    Engine::Color::FromHex(0x006C6C), Engine::Color::FromHex(0x4C7FFF),
    Engine::Color::FromHex(0x5327AE), Engine::Color::FromHex(0xA05CA6)};

// The capsule under a found word (and under the letters being selected) lets the card through.
inline constexpr float k_wordLineAlpha = 0.85f;

// A colour moved 30 % of the way to black: the edge of a coloured button, a found word's text.
inline Engine::Color Darkened(Engine::Color c) {
    return Engine::Color::Lerp(c, Engine::Color::Black(), 0.3f);
}

// The faces of the type: Quicksand Bold for titles, buttons and numbers; Lato for quotations and
// body text.
enum class Face { Title, Body, BodyBold };

namespace TypeSize {
inline constexpr float ScreenTitle = 72;
inline constexpr float PopupTitle = 60;
inline constexpr float Button = 52;
inline constexpr float Quotation = 50;
inline constexpr float Body = 42;
inline constexpr float Small = 34;
// With large letters: the quotation (from the usual size up), and how much more of a cell the
// board's letters may fill.
inline constexpr float LargeQuotationMin = Quotation;
inline constexpr float LargeQuotation = 66;
// The coins a reward gives, large on the reward screen.
inline constexpr float Amount = 132;
} // namespace TypeSize

inline constexpr float k_margin = 48;     // from the screen's edges to its content
inline constexpr float k_grid = 12;       // spacing comes in multiples of this
inline constexpr float k_cardRadius = 36; // cards and popups
inline constexpr float k_buttonEdge = 10; // the darker bottom edge of a pill button
inline constexpr float k_shadowDrop = 18;
inline constexpr float k_shadowBlur = 30;
inline constexpr float k_lockedDim = 0.45f; // alpha of a locked thumbnail

// A screen's width inside its margins, and the room its bottom keeps free for the banner.
inline constexpr float k_contentWidth = k_referenceWidth - 2 * k_margin;
inline constexpr float k_bannerRoom = 200;

// The top bar: a band across a screen's top inside its margins (Kit::TopBar builds it). Its
// round buttons are as tall as the bar unless a screen says otherwise. A bar of counters (the
// coin bar, the score) is as tall as they are on every bar; a bar with the screen's title is
// taller.
namespace TopBar {
inline constexpr float Top = 58; // below the screen's top edge
inline constexpr float Height = 88;
inline constexpr float TallHeight = 112;
inline constexpr float CoinBarWidth = 360;
inline constexpr float ScoreWidth = 260;
} // namespace TopBar

// Pill buttons: the one call to action of a screen (Play, Next, the triple reward), and every
// other large pill (a popup's answer, a screen's second choice).
namespace PillHeight {
inline constexpr float Lead = 180;
inline constexpr float Regular = 150;
} // namespace PillHeight

// Popups' cards: most are as wide, those with rows of options (settings, accessibility, a
// report's reasons) a little wider.
inline constexpr float k_popupWidth = 900;
inline constexpr float k_widePopupWidth = 920;
// Under the title of a card (a popup's, the backgrounds panel), its content begins this far
// below the card's top and keeps k_margin from its other edges.
inline constexpr float k_cardBodyTop = 168;
// The popups of a level's picture: its preview, and saving it, which opens over the preview.
inline constexpr Engine::Vector2 k_picturePopupSize{k_popupWidth, 1206};

// The on/off switch.
inline constexpr Engine::Vector2 k_switchSize{116, 64};

// The keyboard focus's ring: its distance from the widget, its dark band and the light line
// just inside the band.
inline constexpr float k_focusGap = 6;
inline constexpr float k_focusBand = 8;
inline constexpr float k_focusLine = 4;

} // namespace Halvane::Quillory::Style
