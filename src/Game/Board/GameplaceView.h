#pragma once
// The screen a level is played on: the quotation at the top, the board below it, the hint
// buttons around them. A level is handed to it before it opens:
//
//   ViewManager::Instance()->SetData<GameplaceView>(level);   // a LevelAsset
//   ViewManager::Instance()->OpenWithPush<GameplaceView>();
//
// The level is built at once, so the board and everything that listens to the level's load
// are ready when the view comes on screen: the quotation drops in from above while the board
// rises from below. It closes with the default fade.
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Game/Board/GameplaceController.h"
#include "Game/Shell/TypedView.h"

namespace Halvane::Quillory {

class GameplaceView : public TypedView<LevelAsset> {
public:
    struct Parts {
        ViewParts frame;
        Engine::Ref<GameplaceController> controller;
        Engine::Ref<Engine::RectTransform> questionRect;
        Engine::Ref<Engine::RectTransform> gridRect;
    };
    explicit GameplaceView(const Parts& parts) : TypedView(parts.frame), m_parts(parts) {}

    using TypedView::SetData;
    void SetData(const LevelAsset& level) override;
    void OpenAnim(Callback onNextStep) override;

    GameplaceController* Controller() const { return m_parts.controller.Get(); }

protected:
    // Back to the view below, or home when the puzzle is the only view of its stack (as after
    // Next), as the home button goes; nothing once the last word is found, until the reward
    // view has taken over.
    void OnEscape() override;

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
