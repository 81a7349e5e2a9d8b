#pragma once
// The level's picture, framed like a postcard, with the offer to save it, the next level and
// home. The picture is asked for when the level is loaded, so it is usually there by the end.
// Next goes on within the category, then to the next category in the list's order that has
// levels in the level's translation, if the player's score opens it; otherwise home.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiTreeFields.h"
#include "Game/Puzzle/LevelAsset.h"
#include "Game/Sharing/DownloadImageButton.h"
#include "Game/Shell/TypedView.h"

#include <memory>
#include <optional>

namespace Halvane::Quillory {

class VictoryView : public TypedView<LevelInfo>, public Engine::IUiTreeFields {
public:
    struct Parts {
        ViewParts frame;
        Engine::Ref<Engine::CanvasGroup> imageHoldFade;
        Engine::Ref<Engine::CanvasGroup> optionsFade;
        Engine::Ref<Engine::CanvasGroup> nextVerseFade;
        Engine::Ref<Engine::Button> quitButton;
        Engine::Ref<Engine::RawImage> verseImg;
        Engine::Ref<Engine::Object> loading;
        Engine::Ref<Engine::CanvasGroup> imageFade;
        Engine::Ref<DownloadImageButton> downloadImageButton;
        Engine::Ref<Engine::Button> nextVerseButton;
    };
    explicit VictoryView(const Parts& parts) : TypedView(parts.frame), m_parts(parts) {}

    // The review is asked for on the first solve that makes this many levels solved.
    static constexpr int k_reviewAfterSolvedCount = 5;

    using TypedView::SetData;
    // The level being played, when it is loaded.
    void SetData(const LevelInfo& levelInfo) override;
    void OpenAnim(Callback onNextStep) override;
    void CloseAnim(Callback onNextStep) override;

    void OnNextVerse();
    void BackToHome();

    // The level that follows this one, none when the player goes home instead.
    static std::optional<LevelAsset> NextLevel(const LevelInfo& level);

    const std::shared_ptr<Engine::Texture>& Texture() const { return m_texture; }
    void AddUiTreeFields(Engine::UiTreeFields& node) const override {
        node.Set("picture", m_texture != nullptr);
    }

protected:
    void Awake() override;
    // Home, as the home button goes.
    void OnEscape() override { BackToHome(); }

private:
    void HandleImageLoaded(int requestId, const std::shared_ptr<Engine::Texture>& texture);

    const Parts m_parts;
    LevelInfo m_levelInfo;
    bool m_wasSolvedBefore = false; // when it was loaded: this play is a replay
    int m_requestId = -1;
    std::shared_ptr<Engine::Texture> m_texture;
    Engine::SequenceRef m_anim;
    Engine::TweenRef m_imageAnim; // the picture's fade-in
};

} // namespace Halvane::Quillory
