/*
 * Maps each option to one bool of the app save record and works on that record directly, with no
 * copy kept here. A change is stored, saved, applied to the engine and then announced, in that
 * order, so a listener that calls IsOn already reads the new value.
 */
#include "Game/Accessibility/AccessibilityOptions.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Tweens/Motion.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

namespace {

// Returns a reference into the record, so Set can compare and write through it. KeyboardFocus
// leaves the switch to reach the last return.
bool& FieldOf(AppSaveData& app, AccessibilityOption option) {
    switch (option) {
    case AccessibilityOption::SafeWordColors:
        return app.SafeWordColorsOn;
    case AccessibilityOption::LargeLetters:
        return app.LargeLettersOn;
    case AccessibilityOption::ReducedMotion:
        return app.ReducedMotionOn;
    case AccessibilityOption::KeyboardFocus:
        break;
    }
    return app.KeyboardFocusOn;
}

} // namespace

bool AccessibilityOptions::IsOn(AccessibilityOption option) {
    return FieldOf(SaveSystem::LoadApp(), option);
}

void AccessibilityOptions::Set(AccessibilityOption option, bool on) {
    AppSaveData& app = SaveSystem::LoadApp();
    bool& field = FieldOf(app, option);
    // An unchanged value is neither saved nor announced.
    if (field == on)
        return;
    field = on;
    SaveSystem::Save(app);
    Apply();
    Changed().Raise();
}

void AccessibilityOptions::Apply() {
    Engine::Motion::SetReduced(IsOn(AccessibilityOption::ReducedMotion));
    if (auto* events = Engine::EventSystem::Current())
        events->Keyboard().alwaysShown = IsOn(AccessibilityOption::KeyboardFocus);
}

Engine::Event<>& AccessibilityOptions::Changed() {
    static Engine::Event<> s_changed;
    return s_changed;
}

} // namespace Halvane::Quillory
