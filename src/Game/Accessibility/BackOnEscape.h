#pragma once
// Escape goes back: the popup on top closes (as its close button would), else the view on top
// goes back (ViewBase::GoBack: the current view closes and the one below opens again). Only an
// Escape that nothing with the keyboard used comes here: a text field being edited and a
// selection on the board take it first.
#include "Engine/Core/Component.h"

namespace Halvane::Quillory {

class BackOnEscape : public Engine::Component {
public:
    // Asks the screens from the top down; true when one took it.
    static bool GoBack();

protected:
    void Awake() override;
};

} // namespace Halvane::Quillory
