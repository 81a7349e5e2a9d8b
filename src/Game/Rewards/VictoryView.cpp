/*
 * Shows the solved level's picture and leads on to the next level or home. SetData runs while the
 * level is loading: it notes whether this is a replay, clears the last picture and starts the
 * download. OpenAnim relies on that state, requests the picture again with a callback and plays
 * the entrance. m_requestId ties the two together, as HandleImageLoaded accepts only the answer to
 * the latest request. NextLevel keeps no state of its own and works from the level, the saved
 * progress and the category list.
 */
#include "Game/Rewards/VictoryView.h"

#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/GameplaceOpener.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Sharing/RequestReviewPopup.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Tessivar/ImageRequester/ImageRequester.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {

using namespace Engine;
using Tessivar::ImageRequester::ImageRequester;

constexpr float k_toastSeconds = 2.5f;

// Asked again at each use, because the count can rise between SetData and OpenAnim; that rise is
// how a first solve is recognised.
int SolvedCountOf(const LevelInfo& level) {
    return SaveSystem::LoadGameProgress(level.TranslationCode, level.CategoryId).SolvedCount;
}

} // namespace

void VictoryView::Awake() {
    Listen(m_parts.nextVerseButton->Clicked, [this] { OnNextVerse(); });
    Listen(m_parts.quitButton->Clicked, [this] { BackToHome(); });
}

void VictoryView::SetData(const LevelInfo& levelInfo) {
    m_levelInfo = levelInfo;
    // Has to be read before the level is solved. With a count of 3, levels 0 to 2 are solved:
    // level 2 is a replay, level 3 is not. Once level 3 is solved the count is 4, and this test
    // would call it a replay too.
    m_wasSolvedBefore = levelInfo.LevelIndex < SolvedCountOf(levelInfo);
    // The view is reused from level to level, so the previous picture, its fade and the download
    // button's texture are all reset here.
    m_parts.imageFade->alpha = 0;
    m_texture = nullptr;
    m_parts.verseImg->SetTexture(nullptr);
    m_parts.verseImg->color = Color(0, 0, 0, 0.4f);
    m_parts.downloadImageButton->SetTexture(nullptr, {});
    m_parts.loading->SetActive(true);
    // Fetched and cached during play; the opening asks again and finds it at once.
    auto request = ImageRequester::CreateRequest(levelInfo.GetImageRelativePath(), {});
    m_requestId = request.RequestId;
    ImageRequester::LoadImage(std::move(request));
}

void VictoryView::OpenAnim(Callback onNextStep) {
    OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    SetInteractable(false);
    // Hidden until HandleImageLoaded activates it. This must precede the request below, since a
    // cached picture may be delivered at once and would otherwise have its options hidden again.
    m_parts.optionsFade->GetObject()->SetActive(false);

    auto request = ImageRequester::CreateRequest(
        m_levelInfo.GetImageRelativePath(),
        [self = Ref<VictoryView>(this)](int id, const std::shared_ptr<Engine::Texture>& texture) {
            if (self)
                self->HandleImageLoaded(id, texture);
        });
    // Stored before LoadImage is called, so that an immediate answer already matches the id.
    m_requestId = request.RequestId;
    ImageRequester::LoadImage(std::move(request));

    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*Fade(), 1, 0.4).From(0))
        .Append(TweenAlpha(*m_parts.imageHoldFade, 1, 0.8).From(0))
        .Join(TweenScale(m_parts.imageHoldFade->Transform(), 1, 0.8)
                  .From(0.9f)
                  .SetEase(Ease::OutBack))
        .AppendInterval(0.2)
        .Append(TweenAlpha(*m_parts.optionsFade, 1, 0.5).From(0))
        .AppendInterval(0.5)
        .Append(TweenAlpha(*m_parts.nextVerseFade, 1, 0.6).From(0))
        .Join(TweenScale(m_parts.nextVerseFade->Transform(), 1, 0.6)
                  .From(0.9f)
                  .SetEase(Ease::OutBack))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            // Buttons respond only when the whole entrance is over, about 3 s after the start (0.4
            // + 0.8 + 0.2 + 0.5 + 0.5 + 0.6).
            SetInteractable(true);
            if (onNextStep)
                onNextStep();
        });

    // Asked once: by the first solve that made the count, not by every replay after it.
    const bool firstSolve =
        !m_wasSolvedBefore && SolvedCountOf(m_levelInfo) > m_levelInfo.LevelIndex;
    // An exact match, so a player already past the threshold is not asked at a later first solve.
    if (firstSolve && SaveSystem::LoadApp().TotalSolvedCount == k_reviewAfterSolvedCount)
        if (auto* review = RequestReviewPopup::Instance())
            review->Open({});
}

void VictoryView::HandleImageLoaded(int requestId,
                                    const std::shared_ptr<Engine::Texture>& texture) {
    // Drops the answer to an older request, such as one for a level shown earlier, which would put
    // the wrong picture on this one.
    if (requestId != m_requestId)
        return;
    OwnerScope owner(GetObject());
    if (!texture)
        Toast::Show(Toast::String_CheckInternet(), k_toastSeconds, true);
    else
        m_parts.loading->SetActive(false);
    m_parts.verseImg->color = Color::White();
    m_parts.verseImg->SetTexture(texture);
    m_texture = texture;
    m_parts.downloadImageButton->SetTexture(texture, m_levelInfo.ImageFileName);
    m_parts.optionsFade->GetObject()->SetActive(true);
    // Kept apart from m_anim because the picture can arrive at any moment of the entrance. The 0.4
    // s delay lets the view's own fade finish first when the picture is there at once.
    m_imageAnim.Kill();
    m_imageAnim = TweenAlpha(*m_parts.imageFade, 1, 1).SetDelay(0.4);
}

std::optional<LevelAsset> VictoryView::NextLevel(const LevelInfo& level) {
    // The level's own translation: the saved one may have changed since the level was loaded.
    const std::string& translation = level.TranslationCode;
    if (auto levels = QuestionManager::GetQuestions(translation, level.CategoryId)) {
        // Capped at the first unsolved level. With 5 solved, replaying level 2 leads to 3, and
        // solving level 4 leads to 5; in a category of five levels, index 5 is out of range and
        // the search moves to the next category.
        const int index = std::min(level.LevelIndex + 1, SolvedCountOf(level));
        if (index >= 0 && index < int(levels->size()))
            return (*levels)[std::size_t(index)];
    }
    // On to the next category (after the last comes the first) that has levels in this
    // translation; one the score does not open yet sends the player home.
    const auto& categories = CategoryManager::GetCategories();
    const int n = int(categories.size());
    const auto here = std::find_if(categories.begin(), categories.end(),
                                   [&](const Category& c) { return c.Id() == level.CategoryId; });
    if (here == categories.end())
        return std::nullopt;
    const int p = int(here - categories.begin());
    // Starts at 1 and stops before n, so the current category is not visited again. With four
    // categories and p = 2 the order is 3, 0, 1; a single category gives no steps.
    for (int step = 1; step < n; ++step) {
        const Category& next = categories[std::size_t((p + step) % n)];
        auto levels = QuestionManager::GetQuestions(translation, next.Id());
        if (!levels || levels->empty())
            continue;
        // The first category that has levels decides: if the score is too low, the search ends
        // here and does not try a later one. When it is open, play starts at its first level,
        // whatever is already solved there.
        if (SaveSystem::LoadApp().Score < next.RequiredScore())
            return std::nullopt;
        return levels->front();
    }
    return std::nullopt;
}

void VictoryView::OnNextVerse() {
    if (auto next = NextLevel(m_levelInfo))
        GameplaceOpener::CloseCurrentAndPlay(*next);
    else
        BackToHome();
}

void VictoryView::BackToHome() {
    if (auto* manager = ViewManager::Instance())
        manager->OpenWithNewStack<MainMenuView>();
}

void VictoryView::CloseAnim(Callback onNextStep) {
    OwnerScope owner(GetObject());
    SetInteractable(false);
    m_anim.Kill();
    m_anim = NewSequence();
    m_anim.Append(TweenAlpha(*Fade(), 0, 0.4))
        .AppendCallback([this, onNextStep = std::move(onNextStep)] {
            GetObject()->SetActive(false);
            if (onNextStep)
                onNextStep();
        });
}

} // namespace Halvane::Quillory
