/*
 * Fills a tile in two stages. SetLevel clears the tile to its loading face and requests the
 * picture; HandleTextureLoaded later reveals picture, padlock, tick and score together.
 * m_requestTextureId links the stages, so just the latest request's answer is applied. m_texture
 * doubles as the ready flag that SelectLevel tests before it reacts to a press.
 */
#include "Game/Levels/LevelObject.h"

#include "Engine/UI/UITweens.h"
#include "Game/Levels/PreviewImagePopup.h"
#include "Game/Shell/Toast.h"
#include "Tessivar/ImageRequester/ImageRequester.h"

namespace Halvane::Quillory {

using Tessivar::ImageRequester::ImageRequester;

namespace {
constexpr double k_pictureFadeSeconds = 0.5;
constexpr float k_toastSeconds = 2.5f;
} // namespace

void LevelObject::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [this] { SelectLevel(); });
}

void LevelObject::SetLevel(const LevelAsset& levelAsset, bool isCurrent, bool isLocked) {
    m_levelAsset = levelAsset;
    m_isCurrent = isCurrent;
    m_isLocked = isLocked;
    m_fade.Kill();
    m_texture = nullptr;
    m_parts.image->SetTexture(nullptr);
    m_parts.image->GetObject()->SetActive(false);
    m_parts.lockObj->SetActive(false);
    m_parts.scoreHold->SetActive(false);
    m_parts.tickObj->SetActive(false);
    m_parts.loadingObj->SetActive(true);

    m_parts.scoreText->SetVariable("score", levelAsset.LevelInfo.Score);
    m_parts.scoreText->RefreshString();

    // The callback holds a Ref and tests it, because the tile may be gone when the picture
    // arrives.
    auto request = ImageRequester::CreateRequest(
        levelAsset.LevelInfo.GetImageRelativePath(),
        [self = Engine::Ref<LevelObject>(this)](int id, const auto& texture) {
            if (self)
                self->HandleTextureLoaded(id, texture);
        });
    // Stored before LoadImage, which takes the request by move and whose callback compares against
    // this id.
    m_requestTextureId = request.RequestId;
    ImageRequester::LoadImage(std::move(request));
}

void LevelObject::HandleTextureLoaded(int requestId,
                                      const std::shared_ptr<Engine::Texture>& texture) {
    // A tile given another level has a new id, so a late picture for the former level is dropped.
    // A null texture leaves the loading face up.
    if (requestId != m_requestTextureId || !texture)
        return;
    Engine::OwnerScope owner(GetObject());
    m_parts.image->color = Engine::Color::White();
    m_texture = texture;
    m_parts.image->SetTexture(texture);
    m_parts.image->GetObject()->SetActive(true);
    m_fade.Kill();
    // White set the alpha to full; it must drop to 0 here for the fade to start from transparent.
    m_parts.image->color.a = 0;
    m_fade = Engine::TweenAlpha(*m_parts.image, 1, k_pictureFadeSeconds);
    m_parts.lockObj->SetActive(m_isLocked);
    m_parts.tickObj->SetActive(IsSolved());
    m_parts.scoreChip->SetActive(!IsSolved());
    m_parts.scoreHold->SetActive(true);
    m_parts.loadingObj->SetActive(false);
}

void LevelObject::SelectLevel() {
    if (!m_texture)
        return;
    // Tested after the picture, so a locked tile that is still loading shows no toast.
    if (m_isLocked) {
        Toast::Show(Toast::String_PlayToCollectMoreVerses(), k_toastSeconds, true);
        return;
    }
    if (auto* popup = PreviewImagePopup::Instance())
        popup->Open({m_texture, m_levelAsset, IsSolved()}, {});
}

void LevelObject::AddUiTreeFields(Engine::UiTreeFields& node) const {
    node.Set("level", double(m_levelAsset.LevelInfo.LevelIndex));
    node.Set("state", m_isLocked ? "locked" : m_isCurrent ? "current" : "solved");
    node.Set("picture", m_texture != nullptr);
}

} // namespace Halvane::Quillory
