#pragma once
// The quotation above the board. Each answer word is bold and underlined; until it is found it
// shows only its first letter and keeps the rest of its width transparent, so the player sees
// where a word stands and how long it is. A letter hint colours the first letter; a found word
// shows whole in the colour of its line.
//
// A quotation whose placeholder names no answer word, or an answer word that is empty, would
// break the text: the placeholder is shown as written and the level is logged once.
//
// The text takes the largest size of its range that fits the panel. With large letters
// (AccessibilityOptions) the range is larger. A text that does not fit even at the smallest
// size of its range (a longer passage, or large letters) grows below the panel's edge and the
// panel scrolls. While the word marks
// are shown (WordMark.h), every word found or hinted carries its mark after it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/ScrollView.h"
#include "Game/Puzzle/LevelAsset.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class QuestionPanelManager : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> authorText;
        Engine::Ref<Engine::Label> text;
        // Scrolls the text, which is its content (none: the text keeps to its rectangle).
        Engine::Ref<Engine::ScrollView> scroll;
    };
    explicit QuestionPanelManager(Parts parts) : m_parts(std::move(parts)) {}

    struct SizeRange {
        float min, max;
    };

    Engine::Color underlineColor = Engine::Color::Black();
    Engine::Color firstLetterColor = Engine::Color::Black();
    SizeRange textSizes{34, 50};
    SizeRange largeTextSizes{50, 66}; // with large letters

    void Setup(const LevelAsset& asset);
    void UpdateUI_SetSolved(int index, Engine::Color colour);
    void UpdateUI_SetHinted(int index, Engine::Color colour);
    void UpdateUI();
    // Gives every word found or hinted the colour recolour makes of its own.
    void Recolour(const std::function<Engine::Color(Engine::Color)>& recolour);

    // RRGGBBAA in upper case, each channel rounded from 0 … 255.
    static std::string HexOf(Engine::Color colour);
    // The format text with {i} replaced by pieces[i] and doubled braces made single. A
    // placeholder without a piece (or an empty one) is kept as written, and so is a brace that
    // opens or closes nothing; faulty says whether there was any.
    static std::string Compose(std::string_view format, const std::vector<std::string>& pieces,
                               bool* faulty = nullptr);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::string WordText(int index) const;
    // Sizes the text to the panel (and lets it grow and scroll with large letters).
    void Fit();

    const Parts m_parts;
    bool m_fitted = false;
    float m_fittedWidth = -1;
    std::string m_formatted;
    std::vector<std::string> m_words;
    std::vector<bool> m_solvedMark;
    std::vector<bool> m_hintedMark;
    std::vector<Engine::Color> m_colors;
};

} // namespace Halvane::Quillory
