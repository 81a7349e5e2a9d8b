#include "Game/Shell/Toast.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Core/Scene.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

namespace {
constexpr double k_fadeSeconds = 0.2;
}

Toast* Toast::Current() {
    if (!_current)
        _current = Engine::Scene::Find<Toast>();
    return _current.Get();
}

void Toast::Awake() {
    if (fade)
        fade->alpha = 0;
}

void Toast::Show(std::string message, float duration, bool forceShowImmediatly) {
    Toast* toast = Current();
    if (!toast)
        return;
    toast->queue.push_back({std::move(message), duration});
    if (forceShowImmediatly || toast->queueCompleted)
        toast->ExecuteQueueInternal();
}

void Toast::ExecuteQueueInternal() {
    Engine::OwnerScope owner(GetObject());
    if (queue.empty()) {
        queueCompleted = true;
        GetObject()->SetActive(false);
        return;
    }
    queueCompleted = false;
    Message next = std::move(queue.front());
    queue.pop_front();
    if (messageText)
        messageText->SetText(next.message);
    GetObject()->SetActive(true);
    m_anim.Kill();
    m_anim = Engine::TweenAlpha(*fade, 1, k_fadeSeconds).OnComplete([this, hold = next.duration] {
        m_anim = Engine::DelayedCall(
            hold,
            [this] {
                m_anim = Engine::TweenAlpha(*fade, 0, k_fadeSeconds).OnComplete([this] {
                    ExecuteQueueInternal();
                });
            },
            true);
    });
}

std::string Toast::TextOf(Engine::LocalizedString Toast::*message) {
    Toast* toast = Current();
    return toast ? (toast->*message).GetLocalizedString() : std::string();
}

std::string Toast::String_ImageSavedToDevice() {
    return TextOf(&Toast::imageSavedToDevice);
}
std::string Toast::String_ErrorWhenSavingImageToDevice() {
    return TextOf(&Toast::errorWhenSavingImageToDevice);
}
std::string Toast::String_RewardAdLoading() {
    return TextOf(&Toast::rewardAdLoading);
}
std::string Toast::String_PlayToCollectMoreVerses() {
    return TextOf(&Toast::playToCollectMoreVerses);
}
std::string Toast::String_ThanksForReport() {
    return TextOf(&Toast::thanksForReport);
}
std::string Toast::String_NotEnoughCoin() {
    return TextOf(&Toast::notEnoughCoin);
}
std::string Toast::String_CheckInternet() {
    return TextOf(&Toast::checkInternet);
}

} // namespace Halvane::Quillory
