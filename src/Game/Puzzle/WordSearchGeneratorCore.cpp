#include "Game/Puzzle/WordSearchGeneratorCore.h"

#include "Engine/Core/Log.h"
#include "Game/Common/ShuffleExtensions.h"
#include "Tessivar/Utils/Utf16.h"

#include <algorithm>
#include <array>

namespace Halvane::Quillory {

std::optional<LetterGrid>
WordSearchGeneratorCore::Generate(int size, const std::vector<std::string>& words, int maxAttempt) {
    WordSearchGeneratorCore core(maxAttempt);
    std::lock_guard lock(core.m_lock);
    std::optional<LetterGrid> result = core.GenerateRun(size, words);
    if (result &&
        std::ranges::find(result->Characters.Cells(), u'\0') != result->Characters.Cells().end()) {
        Engine::Log::Error("Bug gen empty char???: " + core.JoinedWords());
        return std::nullopt;
    }
    return result;
}

void WordSearchGeneratorCore::Reset() {
    m_stopped = false;
    m_solved = false;
    m_randomPosition.clear();
    m_randomDelta.clear();
    m_attempt = 0;
}

std::optional<LetterGrid>
WordSearchGeneratorCore::GenerateRun(int size, const std::vector<std::string>& orderedWords) {
    Reset();
    m_currentGrid = LetterGrid(size);
    m_size = size;
    m_placedCount = Tessivar::Utils::Array2D<int>(size, size, 0);
    m_orderedWords.clear();
    for (const std::string& word : orderedWords)
        m_orderedWords.push_back(Tessivar::Utils::Utf16::FromUtf8(word));
    // Word 0 is asked for even when there are no words.
    m_randomPosition.resize(std::max<std::size_t>(m_orderedWords.size(), 1));
    m_randomDelta.resize(m_randomPosition.size());
    m_placements.reserve(m_orderedWords.size());

    if (m_orderedWords.size() > 2)
        GenerateSolution_1();
    else
        GenerateSolution_2();
    if (!m_solved)
        return std::nullopt;
    for (const Placement& placement : m_placements)
        m_currentGrid.Answers.emplace_back(WordLength(placement.wordIndex), placement.wordIndex,
                                           placement.start, placement.delta);
    return std::move(m_currentGrid);
}

// Words 0, 1 and 2 get a vertical, a horizontal and a diagonal direction, and are tried in the
// nested order p0, p1, p2, d0, d1, d2. Every fit test of words 0, 1 and 2 counts one attempt, so
// that the run ends within its budget even when one of them fits nowhere; a try of word 2 that
// fits counts once more in TryPlaceWord.
//
// Whether word 0 fits depends only on (p0, d0), and word 1 only on (p0, d0, p1, d1), so both are
// tested once per p0 and p1 instead of once per p2; and words 0 and 1 stay placed while p2 runs
// for as long as their directions do not change. The tries of word 2, their order and the grid
// they see are those of placing and removing words 0 and 1 around every one.
void WordSearchGeneratorCore::GenerateSolution_1() {
    std::array<Vector2Int, 2> vertical{{{1, 0}, {-1, 0}}};
    std::array<Vector2Int, 2> horizontal{{{0, 1}, {0, -1}}};
    std::array<Vector2Int, 4> diagonal{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};
    ShuffleExtensions::Shuffle(vertical);
    ShuffleExtensions::Shuffle(horizontal);
    ShuffleExtensions::Shuffle(diagonal);
    const std::vector<Vector2Int>& positions0 = GetRandomPosition(0);
    const std::vector<Vector2Int>& positions1 = GetRandomPosition(1);
    const std::vector<Vector2Int>& positions2 = GetRandomPosition(2);

    for (Vector2Int p0 : positions0) {
        std::array<bool, 2> fits0{};
        for (std::size_t i = 0; i < vertical.size(); ++i) {
            if (!SpendAttempt())
                return;
            fits0[i] = CanPlaceableWord(0, p0, vertical[i]);
        }
        if (!fits0[0] && !fits0[1])
            continue;
        for (Vector2Int p1 : positions1) {
            std::array<std::array<bool, 2>, 2> fits1{};
            for (std::size_t i = 0; i < vertical.size(); ++i) {
                if (!fits0[i])
                    continue;
                PlaceWord(0, p0, vertical[i]);
                for (std::size_t j = 0; j < horizontal.size() && SpendAttempt(); ++j)
                    fits1[i][j] = CanPlaceableWord(1, p1, horizontal[j]);
                UnplaceWord(0, p0, vertical[i]);
                if (m_stopped)
                    return;
            }
            if (fits1 == decltype(fits1){})
                continue;

            // The directions of words 0 and 1 now in the grid, if any.
            std::optional<std::pair<std::size_t, std::size_t>> placed;
            auto removePlaced = [&] {
                if (!placed)
                    return;
                UnplaceWord(1, p1, horizontal[placed->second]);
                UnplaceWord(0, p0, vertical[placed->first]);
                placed.reset();
            };
            for (Vector2Int p2 : positions2)
                for (std::size_t i = 0; i < vertical.size(); ++i)
                    for (std::size_t j = 0; j < horizontal.size(); ++j) {
                        if (!fits0[i] || !fits1[i][j])
                            continue;
                        if (placed != std::pair{i, j}) {
                            removePlaced();
                            PlaceWord(0, p0, vertical[i]);
                            PlaceWord(1, p1, horizontal[j]);
                            placed = {i, j};
                        }
                        for (Vector2Int d2 : diagonal) {
                            if (!SpendAttempt())
                                return;
                            if (!CanPlaceableWord(2, p2, d2))
                                continue;
                            TryPlaceWord(2, p2, d2);
                            if (m_stopped)
                                return;
                        }
                    }
            removePlaced();
        }
    }
}

// Each try of word 0 counts once here and once more in TryPlaceWord.
void WordSearchGeneratorCore::GenerateSolution_2() {
    for (Vector2Int position : GetRandomPosition(0))
        for (Vector2Int delta : GetRandomDelta(0)) {
            ++m_attempt;
            TryPlaceWord(0, position, delta);
            if (m_stopped)
                return;
        }
}

bool WordSearchGeneratorCore::SpendAttempt() {
    if (++m_attempt < m_maxAttempt)
        return true;
    m_stopped = true;
    Engine::Log::Error("Max attempt!: " + JoinedWords());
    return false;
}

void WordSearchGeneratorCore::TryPlaceWord(int wordIndex, Vector2Int startIndex, Vector2Int delta) {
    if (m_stopped || !SpendAttempt())
        return;
    const int wordCount = int(m_orderedWords.size());
    if (wordIndex >= wordCount || !CanPlaceableWord(wordIndex, startIndex, delta))
        return;
    PlaceWord(wordIndex, startIndex, delta);
    if (wordIndex + 1 == wordCount) {
        m_stopped = true;
        m_solved = true;
        return;
    }
    for (Vector2Int position : GetRandomPosition(wordIndex + 1)) {
        for (Vector2Int nextDelta : GetRandomDelta(wordIndex + 1)) {
            TryPlaceWord(wordIndex + 1, position, nextDelta);
            if (m_stopped)
                break;
        }
        if (m_stopped)
            break;
    }
    if (!m_stopped)
        UnplaceWord(wordIndex, startIndex, delta);
}

bool WordSearchGeneratorCore::CanPlaceableWord(int wordIndex, Vector2Int startIndex,
                                               Vector2Int delta) const {
    const std::u16string& word = m_orderedWords[wordIndex];
    const int length = int(word.size());
    if (!Inside(startIndex + delta * (length - 1)))
        return false;
    // Walk the flat cells: one step of delta is delta.x rows and delta.y columns. The offset
    // stays within the array: it is taken only for cells of the word.
    const char16_t* cells = m_currentGrid.Characters.Cells().data();
    const std::ptrdiff_t step = std::ptrdiff_t(delta.x) * m_size + delta.y;
    std::ptrdiff_t offset = std::ptrdiff_t(startIndex.x) * m_size + startIndex.y;
    for (int k = 0; k < length; ++k, offset += step) {
        const char16_t cell = cells[offset];
        // Letters are shared only where they agree, and never on a word's first cell.
        if (cell != LetterGrid::EmptyCharacter && cell != word[k])
            return false;
        if (k == 0 && cell == word[0])
            return false;
    }
    return true;
}

void WordSearchGeneratorCore::PlaceWord(int wordIndex, Vector2Int startIndex, Vector2Int delta) {
    const std::u16string& word = m_orderedWords[wordIndex];
    for (int k = 0; k < int(word.size()); ++k) {
        const Vector2Int cell = startIndex + delta * k;
        m_currentGrid.Characters(cell.x, cell.y) = word[k];
        ++m_placedCount(cell.x, cell.y);
    }
    if (wordIndex != int(m_placements.size()))
        Engine::Log::Error("loi loi loi!!!!");
    m_placements.push_back({wordIndex, startIndex, delta});
}

void WordSearchGeneratorCore::UnplaceWord(int wordIndex, Vector2Int startIndex, Vector2Int delta) {
    for (int k = 0; k < WordLength(wordIndex); ++k) {
        const Vector2Int cell = startIndex + delta * k;
        if (--m_placedCount(cell.x, cell.y) == 0)
            m_currentGrid.Characters(cell.x, cell.y) = LetterGrid::EmptyCharacter;
    }
    m_placements.erase(m_placements.begin() + wordIndex);
}

const std::vector<Vector2Int>& WordSearchGeneratorCore::GetRandomPosition(int index) {
    std::vector<Vector2Int>& positions = m_randomPosition[index];
    if (positions.empty()) {
        positions.reserve(std::size_t(m_size) * std::size_t(m_size));
        for (int x = 0; x < m_size; ++x)
            for (int y = 0; y < m_size; ++y)
                positions.push_back({x, y});
        ShuffleExtensions::Shuffle(positions);
    }
    return positions;
}

const std::vector<Vector2Int>& WordSearchGeneratorCore::GetRandomDelta(int index) {
    std::vector<Vector2Int>& deltas = m_randomDelta[index];
    if (deltas.empty()) {
        deltas = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
        ShuffleExtensions::Shuffle(deltas);
    }
    return deltas;
}

std::string WordSearchGeneratorCore::JoinedWords() const {
    std::string joined;
    for (std::size_t i = 0; i < m_orderedWords.size(); ++i)
        joined += (i ? ", " : "") + Tessivar::Utils::Utf16::ToUtf8(m_orderedWords[i]);
    return joined;
}

} // namespace Halvane::Quillory
