#pragma once

namespace Halvane::Quillory {

// A background as the list shows it.
enum class BackgroundState {
    Selected = 0,   // on screen
    Unselected = 1, // owned, not on screen
    Locked = 2,     // not owned
};

} // namespace Halvane::Quillory
