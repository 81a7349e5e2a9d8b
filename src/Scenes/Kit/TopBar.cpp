/*
 * Lays out the band at a screen's top as round buttons and empty nodes under one root. Whatever
 * takes the start or the end records its width plus a gap in m_startRoom or m_endRoom, and Title
 * insets itself by those two. A second call for the same side replaces the recorded width instead
 * of adding to it.
 */
#include "Scenes/Kit/TopBar.h"

#include <algorithm>

namespace Halvane::Quillory::Kit {

namespace {
constexpr float k_titleGap = 2 * Style::k_grid; // between the title and what stands beside it
} // namespace

TopBar::TopBar(Engine::Object* parent, float height)
    : m_root(Node(parent, "TopBar", Place::Top(Style::TopBar::Top, height, Style::k_margin))),
      m_height(height) {}

Engine::Button* TopBar::StartButton(std::string name, Icon icon) {
    Engine::ConstructionBatch batch;
    Engine::Button* button =
        RoundButton(m_root, std::move(name), {m_height / 2, m_height / 2}, m_height);
    icon(FaceOf(button), m_height);
    m_startRoom = m_height + k_titleGap;
    return button;
}

Engine::Button* TopBar::EndButton(std::string name, Icon icon, float diameter) {
    Engine::ConstructionBatch batch;
    // The corner node hangs from the bar's right edge, because RoundButton itself can only place
    // from the top left. In a bar 112 tall, a diameter of 80 puts it (112 - 80) / 2 = 16 down.
    Engine::Object* corner =
        Node(m_root, "Corner", Place::TopRight(0, (m_height - diameter) / 2, diameter, diameter));
    Engine::Button* button =
        RoundButton(corner, std::move(name), {diameter / 2, diameter / 2}, diameter);
    icon(FaceOf(button), diameter);
    m_endRoom = diameter + k_titleGap;
    return button;
}

Engine::Object* TopBar::CoinBarPlace(At at) {
    const float width = Style::TopBar::CoinBarWidth, height = Style::TopBar::Height;
    // In the middle it leaves both rooms as they are, so Title takes no account of it.
    if (at == At::Middle)
        return Node(m_root, "CoinBar", Place::Middle(0, 0, width, height));
    m_startRoom = width + k_titleGap;
    return Node(m_root, "CoinBar", Place::Rect(0, (m_height - height) / 2, width, height));
}

Engine::Object* TopBar::ScorePlace() {
    const float width = Style::TopBar::ScoreWidth, height = Style::TopBar::Height;
    m_endRoom = width + k_titleGap;
    return Node(m_root, "Score", Place::TopRight(0, (m_height - height) / 2, width, height));
}

Engine::Label* TopBar::Title(std::string name, const Words& words,
                             Engine::HorizontalAlignment alignment) {
    float start = m_startRoom, end = m_endRoom;
    // With 136 held at the start and 0 at the end, both insets become 136.
    if (alignment == Engine::HorizontalAlignment::Center)
        start = end = std::max(start, end);
    return Text(m_root, std::move(name), Place::Fill(start, 0, end, 0), words, Style::Face::Title,
                Style::TypeSize::ScreenTitle, Style::Palette::PrimaryText, alignment);
}

} // namespace Halvane::Quillory::Kit
