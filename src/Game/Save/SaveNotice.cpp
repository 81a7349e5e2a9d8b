/*
 * Turns status changes of the preference store into toasts and keeps a single retry task going
 * while a problem lasts. Start subscribes first and then passes in the current status, so a
 * problem that arose earlier is reported too. Tell compares each status with what the player was
 * last told, which keeps the repeated tries from repeating the message.
 */
#include "Game/Save/SaveNotice.h"

#include "Engine/Services/Localization/LocalizedString.h"
#include "Game/Shell/Toast.h"

namespace Halvane::Quillory {

using Engine::PreferenceProblem;

std::string SaveNotice::Text(PreferenceProblem problem) {
    switch (problem) {
    case PreferenceProblem::None:
        return "";
    case PreferenceProblem::ReadOnly:
        return Engine::LocalizedString("Save", "cannotSaveReadOnly").GetLocalizedString();
    case PreferenceProblem::Full:
        return Engine::LocalizedString("Save", "cannotSaveFull").GetLocalizedString();
    // Shares the general sentence below with any value the switch does not list.
    case PreferenceProblem::Unavailable:
        break;
    }
    return Engine::LocalizedString("Save", "cannotSave").GetLocalizedString();
}

std::string SaveNotice::RestoredText() {
    return Engine::LocalizedString("Save", "restored").GetLocalizedString();
}

void SaveNotice::Start() {
    auto& store = Engine::PreferenceStore::Instance();
    Listen(store.OnStatusChanged, [this](const Engine::PreferenceStatus& status) { Tell(status); });
    Tell(store.Status());
}

void SaveNotice::Tell(const Engine::PreferenceStatus& status) {
    if (status.restored && !m_toldRestored) {
        m_toldRestored = true;
        Toast::Show(RestoredText(), k_messageSeconds, false);
    }
    if (status.problem != m_toldProblem && status.problem != PreferenceProblem::None)
        Toast::Show(Text(status.problem), k_messageSeconds, false);
    // None is recorded too, so Full, None, Full tells the player twice, while Full, Full tells
    // once.
    m_toldProblem = status.problem;
    // The running check keeps a change of cause from starting a second loop.
    if (status.problem != PreferenceProblem::None && !m_saving.IsRunning())
        m_saving = Engine::StartTask(this, SaveUntilSaved());
}

Engine::Task SaveNotice::SaveUntilSaved() {
    // What the game changed meanwhile is kept in memory; a save that works writes all of it.
    while (Engine::PreferenceStore::Instance().Status().problem != PreferenceProblem::None) {
        // Waiting comes before saving, so tries are always k_retrySeconds apart, the first one
        // included.
        Engine::WaitCondition wait = Engine::WaitSeconds(k_retrySeconds);
        co_await wait;
        Engine::PreferenceStore::Instance().Save();
    }
}

} // namespace Halvane::Quillory
