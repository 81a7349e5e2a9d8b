#pragma once
// The loading scene: counts the start, waits for the resource store and the languages, makes
// the saved translation one the interface offers, shows a random quotation over the filling bar
// for at least six seconds, and then lets the game scene, loaded meanwhile, take over.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Game/Startup/LoadingBar.h"

#include <string>

namespace Halvane::Quillory {

class GameLoader : public Engine::Component {
public:
    struct Parts {
        std::string gameScene;                           // the scene to load
        Engine::Ref<Engine::CanvasGroup> logo;           // faded in with the quotation
        Engine::Ref<LoadingBar> loadingBar;              // the progress bar
        Engine::Ref<Engine::Label> verseText;            // the quotation
        Engine::Ref<Engine::Label> authorText;           // its author line
        Engine::Ref<Engine::CanvasGroup> versePanelFade; // the panel holding both labels
    };
    explicit GameLoader(Parts parts) : m_parts(std::move(parts)) {}

    static constexpr double k_loadSeconds = 5;

    // Makes the saved translation one that an interface language offers: the language that
    // offers it is selected; when none does, the selected language's first translation is
    // saved instead.
    static void MatchTranslationToLanguage();

protected:
    void Awake() override;
    void Start() override;

private:
    void SceneLoad();

    const Parts m_parts;
};

} // namespace Halvane::Quillory
