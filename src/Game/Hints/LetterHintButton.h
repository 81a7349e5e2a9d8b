#pragma once
// The letter hint: a coloured dot on the first letter of the next word that is neither found
// nor marked yet, and that word's first letter in the quotation in the same colour. The colour
// is taken out of the free ones and reserved for selections that start on that letter, so the
// word is drawn in it once found.
//
// Two words may start on the same letter. Each marked word keeps a colour of its own: the
// letter is reserved for the word marked there first, the other dots lie behind its dot as
// rings. When a word is found from that letter, the next marked word there takes the
// reservation; if the word found took another word's colour (the player traced a different word
// than the reservation was for), that word gets the finder's own colour, or a free one, in the
// quotation and on its dot. So every marked word always shows the colour it will be drawn in,
// and no colour leaves the free ones without a word to show it.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Game/Board/FlexibleGridLayout.h"
#include "Game/Board/HintDotSpawner.h"
#include "Game/Board/QuestionPanelManager.h"
#include "Game/Board/RandomColorList.h"
#include "Game/Hints/HintButtonBase.h"

#include <map>
#include <optional>
#include <vector>

namespace Halvane::Quillory {

class LetterHintButton : public HintButtonBase {
public:
    struct Board {
        Engine::Ref<HintDotSpawner> hintDotSpawner;
        Engine::Ref<FlexibleGridLayout> layout;
        Engine::Ref<QuestionPanelManager> questionPanel;
        Engine::Ref<RandomColorList> palette; // the colours when no free one is left
    };
    LetterHintButton(Parts parts, Board board)
        : HintButtonBase(std::move(parts)), m_board(std::move(board)) {}

    bool UseHint() override;

    // The smallest index of a word neither found nor marked; -1 when there is none.
    int GetHintIndex(const GameplaceState& state) const;
    // The colour word index was marked with; none while it is unmarked.
    std::optional<Engine::Color> HintColor(int index) const;

protected:
    void OnLevelLoaded(GameplaceState& state) override;
    void OnWordFound(int index) override;

private:
    Engine::Color TakeFreeColor();
    void Recolor(int index, Engine::Color color);
    // The marked, unfound words that start on cell, in word order.
    std::vector<int> MarkedWordsOn(const LetterComponent* cell) const;
    // The dot of the reserved word on top at the cell's size, the others behind it as rings.
    void ArrangeDots(const LetterComponent* cell);

    const Board m_board;
    std::vector<LetterComponent*> m_firstLetterOfCorrectWords;
    std::vector<bool> m_hintMark;
    std::vector<std::optional<Engine::Color>> m_hintColors;
    std::vector<Engine::Ref<HintDotComponent>> m_dots;
    // The marked word each reserved first letter is reserved for.
    std::map<const LetterComponent*, int> m_reservedFor;
};

} // namespace Halvane::Quillory
