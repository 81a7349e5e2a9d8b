#pragma once
// One placement run: a depth-first backtracking search that places the words, in list order, in
// a grid of exactly the given size. Each word index explores the grid's positions and the
// directions in one random order, made on first request and kept for the whole run.
//
// With three or more words, words 0, 1 and 2 are placed vertically, horizontally and diagonally,
// and the later words in any of the eight directions; with one or two words every word may take
// any direction. A word may share cells with earlier words where the letters agree, but its first
// cell must be free.
//
// Every run has its own instance, whose lock is held for the whole run; runs on different
// threads share only SystemRandom.
#include "Game/Puzzle/LetterGrid.h"
#include "Game/Puzzle/Vector2Int.h"
#include "Tessivar/Utils/Array2D.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class WordSearchGeneratorCore {
public:
    // Attempt budget of one run.
    static constexpr int MAX_ATTEMPT = 100000000;

    // The grid with every word placed, or nothing when the search found no placement or spent
    // maxAttempt attempts (the budget case logs "Max attempt!: " and the words).
    static std::optional<LetterGrid> Generate(int size, const std::vector<std::string>& words,
                                              int maxAttempt = MAX_ATTEMPT);

private:
    struct Placement {
        int wordIndex;
        Vector2Int start;
        Vector2Int delta;
    };

    explicit WordSearchGeneratorCore(int maxAttempt) : m_maxAttempt(maxAttempt) {}

    void Reset();
    std::optional<LetterGrid> GenerateRun(int size, const std::vector<std::string>& orderedWords);
    void GenerateSolution_1();
    void GenerateSolution_2();
    // Counts one attempt; false (and the run stopped, "Max attempt!" logged) once the budget
    // is spent.
    bool SpendAttempt();
    void TryPlaceWord(int wordIndex, Vector2Int startIndex, Vector2Int delta);
    bool CanPlaceableWord(int wordIndex, Vector2Int startIndex, Vector2Int delta) const;
    void PlaceWord(int wordIndex, Vector2Int startIndex, Vector2Int delta);
    void UnplaceWord(int wordIndex, Vector2Int startIndex, Vector2Int delta);
    const std::vector<Vector2Int>& GetRandomPosition(int index);
    const std::vector<Vector2Int>& GetRandomDelta(int index);

    bool Inside(Vector2Int position) const {
        return position.x >= 0 && position.x < m_size && position.y >= 0 && position.y < m_size;
    }
    int WordLength(int wordIndex) const { return int(m_orderedWords[wordIndex].size()); }
    std::string JoinedWords() const;

    const int m_maxAttempt;
    int m_size = 0;
    std::vector<std::u16string> m_orderedWords;
    // Letters of the run; its answers are written once the run is solved (m_placements holds
    // them meanwhile, so that placing a word never allocates).
    LetterGrid m_currentGrid;
    std::vector<Placement> m_placements;
    bool m_stopped = false;
    bool m_solved = false;
    // Indexed by word index; an empty list has not been made yet.
    std::vector<std::vector<Vector2Int>> m_randomPosition;
    std::vector<std::vector<Vector2Int>> m_randomDelta;
    int m_attempt = 0;
    std::mutex m_lock;
    // Per cell, how many placed words use it, so that removing a word keeps shared letters.
    Tessivar::Utils::Array2D<int> m_placedCount;
};

} // namespace Halvane::Quillory
