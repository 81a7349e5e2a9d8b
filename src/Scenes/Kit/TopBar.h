#pragma once
// The band across a screen's top, inside its margins (Style::TopBar), named "TopBar" in the
// screen's tree. It holds what the screen needs of: a round button at its start (home, back),
// the places of the coin bar and of the score (their templates fill them), the screen's title,
// and a round button at its end. Its round buttons are as tall as the bar unless told
// otherwise; what sits at its end keeps to the screen's right edge however wide the screen is.
//
//   Kit::TopBar bar(controls);
//   bar.StartButton("Home", Icons::Home)->GetObject()->AddComponent<HomeButton>();
//   bar.CoinBarPlace(Kit::TopBar::At::Middle);
//   bar.EndButton("Settings", Icons::Gear);
#include "Scenes/Kit/Kit.h"

#include <string>
#include <utility>

namespace Halvane::Quillory::Kit {

class TopBar {
public:
    explicit TopBar(Engine::Object* parent, float height = Style::TopBar::Height);
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    Engine::Object* Root() const { return m_root; }

    Engine::Button* StartButton(std::string name, Icon icon);
    // In the bar's "Corner", centred on the bar's middle line.
    Engine::Button* EndButton(std::string name, Icon icon, float diameter);
    Engine::Button* EndButton(std::string name, Icon icon) {
        return EndButton(std::move(name), icon, m_height);
    }

    // The coin bar's place, "CoinBar": at the bar's start, or in its middle between the buttons.
    enum class At { Start, Middle };
    Engine::Object* CoinBarPlace(At at);
    // The score's place, "Score", at the bar's end.
    Engine::Object* ScorePlace();

    // The screen's title in the room between what the bar holds at its start and at its end
    // (so it comes after them); a centred one keeps as far from both edges, so that it is
    // centred on the screen.
    Engine::Label* Title(std::string name, const Words& words,
                         Engine::HorizontalAlignment alignment);

private:
    Engine::Object* m_root;
    float m_height;
    // How much of the bar its start and its end hold, with the gap before the title.
    float m_startRoom = 0;
    float m_endRoom = 0;
};

} // namespace Halvane::Quillory::Kit
