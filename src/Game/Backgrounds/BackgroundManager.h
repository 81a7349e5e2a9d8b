#pragma once
// Shows the chosen background behind every view and cross-fades to a new one. It lives on its
// own canvas, drawn before the views' canvases, and survives scene loads; the first manager to
// wake is the live one and a later one destroys itself. The catalogue is handed over when the
// manager is added; entry 0 is the free background.
//
//   BackgroundManager::Instance()->SetBackground(entry, true);
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Game/Backgrounds/Background.h"
#include "Game/Backgrounds/BackgroundObject.h"

#include <string>
#include <vector>

namespace Halvane::Quillory {

class BackgroundManager : public Engine::Component {
public:
    explicit BackgroundManager(std::vector<Background> backgrounds)
        : m_backgrounds(std::move(backgrounds)) {}

    // The live manager; when none is known yet, the one in the loaded scenes, kept across
    // scene loads from then on.
    static BackgroundManager* Instance();

    const std::vector<Background>& GetBackgrounds() const { return m_backgrounds; }
    // The catalogue entry with this id; none when there is none.
    const Background* FindBackground(const std::string& id) const;
    // The background on screen.
    const std::string& CurrentBackgroundId() const { return m_currentBackgroundId; }
    BackgroundObject* CurrentBackgroundObject() const { return m_currentBackgroundObject.Get(); }

    // Puts source on screen over the one shown (fading it in over k_fadeSeconds when animated,
    // after which the older one goes), saves it as the choice and posts OnBackgroundChanged.
    // Ownership is the caller's to check.
    void SetBackground(const Background& source, bool animation);

    static constexpr double k_fadeSeconds = 1;

protected:
    // The first manager becomes the live one; the editor's placeholders go and the saved
    // choice shows.
    void Awake() override;

private:
    // Shows the saved choice, or the free background (then owned) when the catalogue has no
    // such entry.
    void ShowSavedChoice();

    static inline Engine::Ref<BackgroundManager> s_instance;
    const std::vector<Background> m_backgrounds;
    std::string m_currentBackgroundId;
    Engine::Ref<BackgroundObject> m_currentBackgroundObject;
};

} // namespace Halvane::Quillory
