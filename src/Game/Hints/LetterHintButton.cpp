/*
 * Marks the first letters of words and keeps the colour of each mark in step with what the board
 * will draw. The vectors are indexed by word and sized together on each load, while m_reservedFor
 * maps a cell to the one word whose colour stands in UsedColorsByLetter. UseHint adds a mark and
 * may make a reservation; OnWordFound passes the reservation on or drops it. ArrangeDots then
 * restacks the dots on that cell.
 */
#include "Game/Hints/LetterHintButton.h"

#include "Game/Board/LetterComponent.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {
// How much wider each further ring is than the dot of the reserved word, in cell widths.
constexpr float k_ringStep = 0.28f;
} // namespace

void LetterHintButton::OnLevelLoaded(GameplaceState& state) {
    const int words = state.WordCount;
    m_hintMark.assign(words, false);
    m_hintColors.assign(words, std::nullopt);
    m_dots.assign(words, nullptr);
    m_reservedFor.clear();
    m_firstLetterOfCorrectWords.assign(words, nullptr);
    for (int index = 0; index < words && index < int(state.Grid.Answers.size()); ++index) {
        const Vector2Int start = state.Grid.Answers[index].StartPosition();
        // Kept by pointer, not by position: rotating the board moves the same cells to other
        // places, and the marks still fit. An answer that starts off the grid keeps a null cell
        // and gets no hint.
        if (state.LettersArray.Contains(start.x, start.y))
            m_firstLetterOfCorrectWords[index] = state.LettersArray(start.x, start.y);
    }
    if (m_board.hintDotSpawner)
        m_board.hintDotSpawner->Clear();
}

int LetterHintButton::GetHintIndex(const GameplaceState& state) const {
    // The shortest list sets the bound, so that no index runs past the end of another.
    const int words = std::min({int(state.Info.AnswerWordListNormalized.size()),
                                int(state.SolvedMarks.size()), int(m_hintMark.size())});
    for (int i = 0; i < words; ++i)
        if (!state.SolvedMarks[i] && !m_hintMark[i] && m_firstLetterOfCorrectWords[i])
            return i;
    return -1;
}

std::optional<Engine::Color> LetterHintButton::HintColor(int index) const {
    if (index < 0 || index >= int(m_hintColors.size()))
        return std::nullopt;
    return m_hintColors[index];
}

bool LetterHintButton::UseHint() {
    GameplaceState* level = CurrentState();
    if (!level)
        return false;
    GameplaceState& state = *level;
    const int index = GetHintIndex(state);
    if (index < 0)
        return false;
    m_hintMark[index] = true;
    LetterComponent* cell = m_firstLetterOfCorrectWords[index];
    const Engine::Vector2 position = cell->Transform().Position();
    const Engine::Color color = TakeFreeColor();
    m_hintColors[index] = color;
    if (m_board.questionPanel)
        m_board.questionPanel->UpdateUI_SetHinted(index, color);
    // The letter stays reserved for the word marked on it first.
    if (state.UsedColorsByLetter.try_emplace(cell, color).second)
        m_reservedFor[cell] = index;

    if (m_board.hintDotSpawner)
        if (HintDotComponent* dot = m_board.hintDotSpawner->Create()) {
            dot->SetIndex(index, EventsHandler());
            dot->SetColor(color);
            dot->SetSize(m_board.layout ? m_board.layout->CellWidth() : 0);
            dot->SetPoint(position);
            dot->Show();
            m_dots[index] = dot;
        }
    // The new dot was given full size; if the letter is reserved for another word, this turns it
    // into a ring.
    ArrangeDots(cell);
    SetInteractable(GetHintIndex(state) >= 0);
    PlaySound(SoundId::Hint);
    return true;
}

void LetterHintButton::OnWordFound(int index) {
    if (!CurrentState() || index < 0 || index >= int(m_firstLetterOfCorrectWords.size()))
        return;
    const LetterComponent* cell = m_firstLetterOfCorrectWords[index];
    const auto reservation = m_reservedFor.find(cell);
    if (reservation == m_reservedFor.end())
        return;
    // The word was found from its first letter, so in the colour that letter was reserved for.
    const int owner = reservation->second;
    // SolvedMarks must already count the found word when this runs, or it would be listed as still
    // waiting and could get the reservation back.
    const std::vector<int> marked = MarkedWordsOn(cell);
    if (marked.empty()) {
        m_reservedFor.erase(reservation);
        return;
    }
    int next = marked.front();
    // Say words 2 (red) and 5 (blue) start here and the letter is reserved for 2. Finding 2 passes
    // the letter to 5 in blue; finding 5 uses up red, so 2 turns blue and keeps the letter.
    if (owner != index) {
        // The word found took the owner's colour: the owner takes the finder's, or a free one.
        const std::optional<Engine::Color> own = m_hintColors[index];
        Recolor(owner, own ? *own : TakeFreeColor());
        next = owner;
    }
    reservation->second = next;
    // next is a marked word, so its colour is set.
    CurrentState()->UsedColorsByLetter[cell] = *m_hintColors[next];
    ArrangeDots(cell);
}

// Reads the level in play, so callers must have checked that there is one.
Engine::Color LetterHintButton::TakeFreeColor() {
    std::vector<Engine::Color>& free = CurrentState()->CurrentRandomColors;
    const Engine::Color color = RandomColorList::PickColor(free, m_board.palette.Get());
    // A colour picked from the palette, once none is free, is not in this list, and there is
    // nothing to erase.
    if (auto taken = std::ranges::find(free, color); taken != free.end())
        free.erase(taken);
    return color;
}

void LetterHintButton::Recolor(int index, Engine::Color color) {
    m_hintColors[index] = color;
    if (m_board.questionPanel)
        m_board.questionPanel->UpdateUI_SetHinted(index, color);
    if (HintDotComponent* dot = m_dots[index].Get())
        dot->SetColor(color);
}

std::vector<int> LetterHintButton::MarkedWordsOn(const LetterComponent* cell) const {
    std::vector<int> words;
    for (int i = 0; i < int(m_firstLetterOfCorrectWords.size()); ++i)
        if (m_firstLetterOfCorrectWords[i] == cell && m_hintMark[i] &&
            !CurrentState()->SolvedMarks[i])
            words.push_back(i);
    return words;
}

void LetterHintButton::ArrangeDots(const LetterComponent* cell) {
    const auto reservation = m_reservedFor.find(cell);
    if (reservation == m_reservedFor.end())
        return;
    const float width = m_board.layout ? m_board.layout->CellWidth() : 0;
    std::vector<int> rings = MarkedWordsOn(cell);
    std::erase(rings, reservation->second);
    // The widest ring first, so that each narrower one and then the reserved dot lie over it.
    for (int k = int(rings.size()); k >= 1; --k)
        if (HintDotComponent* dot = m_dots[rings[k - 1]].Get()) {
            // At a cell width of 100 with two rings, k = 2 gives 156 and k = 1 gives 128, around a
            // reserved dot of 100.
            dot->SetSize(width * (1 + k_ringStep * float(k)));
            dot->GetObject()->SetAsLastSibling();
        }
    if (HintDotComponent* dot = m_dots[reservation->second].Get()) {
        dot->SetSize(width);
        dot->GetObject()->SetAsLastSibling();
    }
}

} // namespace Halvane::Quillory
