#pragma once
// The four accessibility options, kept in the app save record with the other settings:
//
//   SafeWordColors  word colours that stay apart under the common colour-vision deficiencies,
//                   and a mark of its own on every found word (line, quotation, hint dot)
//   LargeLetters    larger letters on the board and in the quotation
//   ReducedMotion   views and popups fade instead of moving; effects are brief; backgrounds
//                   hold still
//   KeyboardFocus   the keyboard focus is shown at all times and every screen that opens gets
//                   its first button focused (the keyboard works without it as well)
//
// Set stores an option, saves the record, puts it into effect in the engine and raises
// Changed; what shows an option reads IsOn and listens to Changed:
//
//   Listen(AccessibilityOptions::Changed(), [this] { ShowMarks(); });
#include "Engine/Core/Event.h"

namespace Halvane::Quillory {

enum class AccessibilityOption { SafeWordColors, LargeLetters, ReducedMotion, KeyboardFocus };

class AccessibilityOptions {
public:
    static bool IsOn(AccessibilityOption option);
    static void Set(AccessibilityOption option, bool on);
    // Puts the saved options into effect in the engine (reduced motion, the focus shown); the
    // loading screen calls it at start, and Set after every change.
    static void Apply();
    // Raised after every change of an option.
    static Engine::Event<>& Changed();
};

} // namespace Halvane::Quillory
