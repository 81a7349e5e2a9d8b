#pragma once
// The puzzle view: the top bar (home, a place for the coin bar, settings), the quotation card,
// the square board card with the selected-letters pill above it and the praise band across it,
// and a place for the hint buttons above the banner's room. The quotation and the board keep to
// the middle of the screen; the bars keep to its edges.
//
// The parts that the hint buttons and the tutorial work with are found by type under the view
// (GameplaceEventsHandler, FlexibleGridLayout, QuestionPanelManager, HintDotSpawner,
// HintLineComponent) and by the paths below.
#include "Game/Board/GameplaceView.h"
#include "Scenes/Kit/Place.h"
#include "Scenes/Style/Style.h"

namespace Engine {
class CanvasGroup;
class Object;
} // namespace Engine

namespace Halvane::Quillory {

class GameplaceTemplate {
public:
    static constexpr const char* k_coinBarPlace = "Controls/TopBar/CoinBar";
    static constexpr const char* k_hintsPlace = "Controls/Hints";
    // The row of hints: its lower edge above the banner's room, from the screen's bottom, and
    // its height.
    static constexpr float k_hintsBottom = Style::k_bannerRoom + Style::k_grid, k_hintsHeight = 146;
    // The band of the hint row outside the controls, for the coin bonus that is offered beside
    // the row: it stays usable when the board stops taking touches.
    static constexpr const char* k_bonusPlace = "Bonus";
    // A full-screen layer over everything else of the view that takes no touch: the tutorial's
    // pointer.
    static constexpr const char* k_tutorialPlace = "Tutorial";
    // In a parent that fills the screen, the band between the quotation and the board, as wide
    // as they are: the selected letters float there during a drag, and a message of a moment
    // (the tutorial's caption) shows there, over no letter and no line of the quotation.
    static Place MessageBand();
    // The two rectangles the rotate hint turns: the found lines (with the hint dots and the hint
    // line) and the letter cells.
    static constexpr const char* k_linesPath = "Board/Card/Lines";
    static constexpr const char* k_charactersPath = "Board/Card/Characters";

    // Builds the view under parent (a full-screen object of the game's canvas), hidden.
    static GameplaceView* Create(Engine::Object* parent);

    // The quotation card ("Question") and the square board card ("Board") at their places under
    // parent, with everything that plays a level on them; gameInteraction (may be none) is what
    // stops taking touches once a level is won. The puzzle view is built on it, and so is the
    // board of the widget gallery.
    static GameplaceController* CreateBoard(Engine::Object* parent, const Place& question,
                                            const Place& board,
                                            Engine::CanvasGroup* gameInteraction);
};

} // namespace Halvane::Quillory
