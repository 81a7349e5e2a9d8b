#pragma once
// The house style of the interface as building blocks: palette, type, cards, pills, round
// buttons and switches, each made from engine widgets. Rectangles are given from the parent's
// top left corner (x right, y down), in canvas units.
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"

#include <array>
#include <string>

namespace Quillory::Gallery {

namespace Palette {
inline constexpr Engine::Color BackgroundTop = Engine::Color::FromHex(0xFFE8C7);
inline constexpr Engine::Color BackgroundBottom = Engine::Color::FromHex(0xF7B58C);
inline constexpr Engine::Color Card = Engine::Color(1, 1, 1, 0.96f);
inline constexpr Engine::Color Shadow = Engine::Color(0, 0, 0, 0.12f);
inline constexpr Engine::Color PrimaryText = Engine::Color::FromHex(0x2B2F4C);
inline constexpr Engine::Color SecondaryText = Engine::Color::FromHex(0x6B6F8E);
inline constexpr Engine::Color Primary = Engine::Color::FromHex(0xFF7A45);
inline constexpr Engine::Color PrimaryEdge = Engine::Color::FromHex(0xD95A2B);
inline constexpr Engine::Color Secondary = Engine::Color::FromHex(0x3BB3A8);
inline constexpr Engine::Color SecondaryEdge = Engine::Color::FromHex(0x2A8A81);
inline constexpr Engine::Color Disabled = Engine::Color::FromHex(0xC9CBD6);
inline constexpr Engine::Color DisabledText = Engine::Color::FromHex(0x8E91A6);
inline constexpr Engine::Color Coin = Engine::Color::FromHex(0xFFC93C);
inline constexpr Engine::Color CoinRim = Engine::Color::FromHex(0xE0A100);
inline constexpr std::array<Engine::Color, 12> Words = {
    Engine::Color::FromHex(0xFF6B6B), Engine::Color::FromHex(0xFFA94D),
    Engine::Color::FromHex(0xFFD43B), Engine::Color::FromHex(0x69DB7C),
    Engine::Color::FromHex(0x38D9A9), Engine::Color::FromHex(0x4DABF7),
    Engine::Color::FromHex(0x748FFC), Engine::Color::FromHex(0x9775FA),
    Engine::Color::FromHex(0xDA77F2), Engine::Color::FromHex(0xF783AC),
    Engine::Color::FromHex(0xA9E34B), Engine::Color::FromHex(0x3BC9DB)};
} // namespace Palette

enum class Face { Title, Body, BodyBold };

// 12500 → "12,500", as amounts are shown.
std::string WithThousands(int value);

// An object placed by its top-left corner and size inside its parent.
Engine::Object* Box(Engine::Object* parent, const std::string& name, Engine::Rect rect);
// An object of this size centred on a point given from the parent's top left.
Engine::Object* Centered(Engine::Object* parent, const std::string& name, Engine::Vector2 centre,
                         Engine::Vector2 size);
// A filled rounded rectangle (a circle when square with radius half its side).
Engine::Image* Shape(Engine::Object* object, Engine::Color color, float radius);
// A card: soft shadow and a white rounded panel; children go into the returned panel.
Engine::Object* Card(Engine::Object* parent, const std::string& name, Engine::Rect rect,
                     float radius = 36);
Engine::Label* Text(Engine::Object* parent, const std::string& name, Engine::Rect rect,
                    const std::string& text, Face face, float size, Engine::Color color,
                    Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Center,
                    Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Middle);
// A pill button with a darker bottom edge and a white label.
Engine::Button* PillButton(Engine::Object* parent, const std::string& name, Engine::Rect rect,
                           const std::string& text, Engine::Color face, Engine::Color edge);
// The disabled look: grey face, greyed label, not interactable.
void Disable(Engine::Button* button);
// A round button with a darker bottom edge; its icon goes into the returned face.
Engine::Object* RoundButton(Engine::Object* parent, const std::string& name, Engine::Vector2 centre,
                            float diameter, Engine::Color face, Engine::Color edge,
                            Engine::Button** button = nullptr);
// A coin: gold disc with a darker rim.
void Coin(Engine::Object* parent, Engine::Vector2 centre, float diameter);
// An on/off switch: track and knob that follow the toggle's value.
Engine::Toggle* Switch(Engine::Object* parent, const std::string& name, Engine::Vector2 centre,
                       bool on);

} // namespace Quillory::Gallery
