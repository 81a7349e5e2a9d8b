#pragma once
// Tells the player in the toast what the preference store's status says they need to know: that
// progress cannot be saved just now and why (a read-only folder, a full disk, another cause),
// once for each new cause; and, once, that the last good save was restored. While saving fails it
// saves again every few seconds, and once saving works it says nothing more.
#include "Engine/Core/Component.h"
#include "Engine/Services/PreferenceStore.h"
#include "Engine/Tasks/Task.h"

#include <string>

namespace Halvane::Quillory {

class SaveNotice : public Engine::Component {
public:
    // Game time between two tries while saving fails.
    static constexpr double k_retrySeconds = 10;
    // How long a message stays fully shown: a sentence or two to read.
    static constexpr float k_messageSeconds = 5;

    // The sentence for a problem in the selected interface language; "" for none.
    static std::string Text(Engine::PreferenceProblem problem);
    static std::string RestoredText();

protected:
    void Start() override;

private:
    void Tell(const Engine::PreferenceStatus& status);
    Engine::Task SaveUntilSaved();

    Engine::PreferenceProblem m_toldProblem = Engine::PreferenceProblem::None;
    bool m_toldRestored = false;
    Engine::TaskHandle m_saving;
};

} // namespace Halvane::Quillory
