#pragma once
// The quotation above the board. Each answer word is bold and underlined; until it is found it
// shows only its first letter and keeps the rest of its width transparent, so the player sees
// where a word stands and how long it is. A letter hint colours the first letter; a found word
// shows whole in the colour of its line.
//
// A quotation whose placeholder names no answer word, or an answer word that is empty, would
// break the text: the placeholder is shown as written and the level is logged once.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Label.h"
#include "Game/Gameplay/LevelAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class QuestionPanelManager : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> authorText;
        Engine::Ref<Engine::Label> text;
    };
    explicit QuestionPanelManager(Parts parts)
        : authorText(std::move(parts.authorText)), text(std::move(parts.text)) {}

    Engine::Color underlineColor = Engine::Color::Black();
    Engine::Color firstLetterColor = Engine::Color::Black();

    void Setup(const LevelAsset& asset);
    void UpdateUI_SetSolved(int index, Engine::Color colour);
    void UpdateUI_SetHinted(int index, Engine::Color colour);
    void UpdateUI();

    // RRGGBBAA in upper case, each channel rounded from 0 … 255.
    static std::string HexOf(Engine::Color colour);
    // The format text with {i} replaced by pieces[i] and doubled braces made single. A
    // placeholder without a piece (or an empty one) is kept as written, and so is a brace that
    // opens or closes nothing; faulty says whether there was any.
    static std::string Compose(std::string_view format, const std::vector<std::string>& pieces,
                               bool* faulty = nullptr);

private:
    std::string WordText(int index) const;

    Engine::Ref<Engine::Label> authorText;
    Engine::Ref<Engine::Label> text;
    std::string m_formatted;
    std::vector<std::string> m_words;
    std::vector<bool> m_solvedMark;
    std::vector<bool> m_hintedMark;
    std::vector<Engine::Color> m_colors;
};

} // namespace Halvane::Quillory
