#pragma once
// Runs one level from its load to its completion. A load fills the level's free cells, builds
// the board and the quotation, and makes the level state the board's listeners share. A drag
// selects a straight run of cells from the cell it started on, along the nearest of the eight
// directions; a release whose first and last cells are the ends of an unfound answer finds
// that word. When the last word is found the board locks, the praise plays, the reward is
// saved, and the reward view opens (after an interstitial, when one is due).
//
//   controller->Load(level);   // the puzzle view does this when a level is handed to it
//
// Positions are screen points: the world position of a cell and a pointer position are
// compared directly.
//
// When the safe word colours are switched during a level, every colour the level uses moves to
// one of the other palette, each colour to a colour of its own: the lines and the quotation of
// the words found, the dots and colours the hints reserved, the selection being made.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Board/CorrectAnim.h"
#include "Game/Board/CorrectLineSpawner.h"
#include "Game/Board/DragLineComponent.h"
#include "Game/Board/FlexibleGridLayout.h"
#include "Game/Board/GameplaceEventsHandler.h"
#include "Game/Board/GameplaceInput.h"
#include "Game/Board/GameplaceState.h"
#include "Game/Board/HintDotSpawner.h"
#include "Game/Board/LetterComponent.h"
#include "Game/Board/LetterGridComponent.h"
#include "Game/Board/QuestionPanelManager.h"
#include "Game/Board/RandomColorList.h"
#include "Game/Board/SelectedLetterLabel.h"
#include "Game/Puzzle/LevelAsset.h"
#include "Game/Sound/SoundId.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Halvane::Quillory {

class GameplaceController : public Engine::Component {
public:
    // What comes between a won level and its reward view: it calls open exactly once (after an
    // interstitial, when one is due).
    using RewardGate = std::function<void(std::function<void()> open)>;
    struct Parts {
        Engine::Ref<GameplaceEventsHandler> eventsHandler;
        Engine::Ref<Engine::CanvasGroup> gameInteraction; // the view's controls
        Engine::Ref<QuestionPanelManager> questionPanel;
        Engine::Ref<SelectedLetterLabel> selectedLetterLabel;
        Engine::Ref<CorrectAnim> correctAnim;
        Engine::Ref<GameplaceInput> input;
        Engine::Ref<DragLineComponent> dragLine;
        Engine::Ref<CorrectLineSpawner> correctLineSpawner;
        Engine::Ref<LetterGridComponent> letterGrid;
        Engine::Ref<FlexibleGridLayout> layout;
        RewardGate beforeReward; // none: the reward view opens at once
        Engine::Ref<RandomColorList> randomColorList;
        Engine::Ref<HintDotSpawner> hintDots; // may be none
    };
    // Where a level goes once it is over: the level handed to the victory view at load, the
    // coin reward handed to the reward view, and the reward view opened as the only view.
    struct VictoryRoute {
        std::function<void(const LevelInfo&)> setVictoryLevel;
        std::function<void(int coins)> setReward;
        std::function<void()> openReward;
    };

    explicit GameplaceController(Parts parts) : m_parts(std::move(parts)) {}

    VictoryRoute victoryRoute;

    // The selectable directions in screen terms (x right, y up), in the order that breaks ties.
    static constexpr std::array<Engine::Vector2, 8> k_directions{
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
    // Two directions whose angles to the drag differ by less than this are equally near.
    static constexpr double k_angleTieDegrees = 1e-3;
    // Seconds between the end of the last word's praise and the interstitial (or reward).
    static constexpr double k_rewardDelay = 0.5;

    void Load(const LevelAsset& asset);

    void HandleMouseDownEvent(Engine::Vector2 screenPosition);
    void HandleMouseMoveEvent(Engine::Vector2 screenPosition);
    void HandleMouseUpEvent(Engine::Vector2 screenPosition);
    // Runs when the praise of the last word has ended.
    void OnPuzzleCompleted();

    const std::shared_ptr<GameplaceState>& CurrentState() const { return m_currentState; }
    const std::vector<LetterComponent*>& SelectedLetters() const { return m_selectedLetters; }
    const std::vector<LetterComponent*>& CorrectedLetters() const { return m_correctedLetters; }
    Engine::Color CurrentDraggingColor() const { return m_currentDraggingColor; }

protected:
    void Awake() override;

private:
    // The letters free cells are filled with: the selected interface language's pool.
    static std::string LetterPool();
    Engine::Color PickDraggingColor(const LetterComponent& first) const;
    // The board's cell width in screen points.
    float CellWidthOnScreen() const;
    void ShowLetterColors();
    // The level's colours moved to the palette in use now.
    void Recolour();
    void PlaySound(SoundId sound) const;

    const Parts m_parts;

    // The level's colours come from the safe palette.
    bool m_safeColours = false;
    LetterComponent* m_firstDraggingLetter = nullptr;
    std::vector<LetterComponent*> m_selectedLetters;
    std::vector<LetterComponent*> m_allLetters;
    std::vector<LetterComponent*> m_correctedLetters;
    Engine::Color m_currentDraggingColor = Engine::Color::Clear();
    std::shared_ptr<GameplaceState> m_currentState;
    // Reused by every move, so that a drag step does not allocate.
    std::vector<LetterComponent*> m_walk;
};

} // namespace Halvane::Quillory
