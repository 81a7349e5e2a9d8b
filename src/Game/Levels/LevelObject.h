#pragma once
// One tile of the level grid: the level's picture (a loading face until it has come), then a
// tick on a solved level, the score on the current one, a padlock on those beyond it. A press
// on a tile whose picture has come previews the level; a locked one says to play on.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiTreeFields.h"
#include "Game/Puzzle/LevelAsset.h"

#include <memory>

namespace Halvane::Quillory {

class LevelObject : public Engine::Component, public Engine::IUiTreeFields {
public:
    struct Parts {
        Engine::Ref<Engine::Object> lockObj;
        Engine::Ref<Engine::Object> loadingObj;
        Engine::Ref<Engine::RawImage> image;
        Engine::Ref<Engine::LocalizedText> scoreText;
        Engine::Ref<Engine::Object> tickObj;
        Engine::Ref<Engine::Object> scoreHold;
        Engine::Ref<Engine::Object> scoreChip; // what the score text sits on
    };
    explicit LevelObject(const Parts& parts) : m_parts(parts) {}

    void SetLevel(const LevelAsset& levelAsset, bool isCurrent, bool isLocked);
    void SelectLevel();

    const LevelAsset& Level() const { return m_levelAsset; }
    bool HasPicture() const { return m_texture != nullptr; }

    void AddUiTreeFields(Engine::UiTreeFields& node) const override;

protected:
    void Awake() override;

private:
    void HandleTextureLoaded(int requestId, const std::shared_ptr<Engine::Texture>& texture);
    bool IsSolved() const { return !m_isLocked && !m_isCurrent; }

    const Parts m_parts;
    Engine::Ref<Engine::Button> m_button;
    LevelAsset m_levelAsset;
    std::shared_ptr<Engine::Texture> m_texture;
    int m_requestTextureId = -1;
    bool m_isCurrent = false;
    bool m_isLocked = false;
    Engine::TweenRef m_fade; // the picture's fade-in
};

} // namespace Halvane::Quillory
