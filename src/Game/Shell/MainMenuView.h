#pragma once
// The main menu, the master view: the view regarded as current when the stack is empty. When it
// first becomes active it hides, opens itself with a push and declares itself master. It takes
// no data.
#include "Game/Shell/DefaultView.h"

namespace Halvane::Quillory {

class MainMenuView : public DefaultView {
public:
    using DefaultView::DefaultView;

    void SetData(const std::any&) override {}

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
