#pragma once
// The puzzle view as the game shows it: the quotation card at the top, the square board card
// below it with the selected-letters pill over its top edge, the praise band across the board,
// and the room the top bar, the hint buttons and the banner take. Built hidden, every part
// wired; the returned handles reach the parts for the scene builder and for tests.
#include "Game/Gameplace/CorrectAnim.h"
#include "Game/Gameplace/CorrectLineSpawner.h"
#include "Game/Gameplace/DragLineComponent.h"
#include "Game/Gameplace/FlexibleGridLayout.h"
#include "Game/Gameplace/GameplaceController.h"
#include "Game/Gameplace/GameplaceEventsHandler.h"
#include "Game/Gameplace/GameplaceInput.h"
#include "Game/Gameplace/GameplaceInterstitialAdPlacement.h"
#include "Game/Gameplace/HintDotSpawner.h"
#include "Game/Gameplace/HintLineComponent.h"
#include "Game/Gameplace/LetterGridComponent.h"
#include "Game/Gameplay/QuestionPanelManager.h"
#include "Game/Gameplay/RandomColorList.h"
#include "Game/Gameplay/SelectedLetterLabel.h"
#include "Game/Views/GameplaceView.h"

namespace Engine {
class Object;
}

namespace Halvane::Quillory {

struct GameplaceViewParts {
    GameplaceView* view = nullptr;
    GameplaceController* controller = nullptr;
    GameplaceEventsHandler* events = nullptr;
    GameplaceInput* input = nullptr;
    GameplaceInterstitialAdPlacement* adPlacement = nullptr;
    QuestionPanelManager* questionPanel = nullptr;
    LetterGridComponent* letterGrid = nullptr;
    FlexibleGridLayout* layout = nullptr;
    CorrectLineSpawner* correctLines = nullptr;
    DragLineComponent* dragLine = nullptr;
    HintDotSpawner* hintDots = nullptr;
    HintLineComponent* hintLine = nullptr;
    SelectedLetterLabel* selectedLetters = nullptr;
    CorrectAnim* praise = nullptr;
    RandomColorList* colors = nullptr;
    // The parent of the found lines, dots and the hint line, and the parent of the cells: the
    // two rectangles the rotate hint turns.
    Engine::RectTransform* linesRect = nullptr;
    Engine::RectTransform* charactersRect = nullptr;
    // What the view's controls sit in; not interactable once the level is won.
    Engine::CanvasGroup* gameInteraction = nullptr;
};

class GameplaceViewTemplate {
public:
    // Builds the view under parent (a full-screen object of a canvas), inactive.
    static GameplaceViewParts Create(Engine::Object* parent);
};

} // namespace Halvane::Quillory
