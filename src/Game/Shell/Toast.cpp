/*
 * Plays queued messages through a chain of tweens: ExecuteQueueInternal takes the front message,
 * fades it in, holds it, fades it out and calls itself for the next. m_queueCompleted tells Show
 * whether a chain is running; it turns true again only when a call finds the queue empty.
 */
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
    if (!s_current)
        s_current = Engine::Scene::Find<Toast>();
    return s_current.Get();
}

void Toast::Awake() {
    if (m_parts.fade)
        m_parts.fade->alpha = 0;
}

void Toast::Show(std::string message, float duration, bool forceShowImmediately) {
    Toast* toast = Current();
    if (!toast)
        return;
    toast->m_queue.push_back({std::move(message), duration});
    // A forced message still waits behind those queued before it: with A shown and B waiting,
    // forcing C cuts A short, then B and C follow.
    if (forceShowImmediately || toast->m_queueCompleted)
        toast->ExecuteQueueInternal();
}

void Toast::ExecuteQueueInternal() {
    Engine::OwnerScope owner(GetObject());
    if (m_queue.empty()) {
        m_queueCompleted = true;
        GetObject()->SetActive(false);
        return;
    }
    m_queueCompleted = false;
    Message next = std::move(m_queue.front());
    m_queue.pop_front();
    if (m_parts.messageText)
        m_parts.messageText->SetText(next.message);
    GetObject()->SetActive(true);
    // Each step of the chain replaces m_anim, so this one Kill reaches a cut message in its fade
    // in, hold or fade out.
    m_anim.Kill();
    // The alpha is not reset, so after a cut the fade in starts from where the last message stood.
    m_anim =
        Engine::TweenAlpha(*m_parts.fade, 1, k_fadeSeconds)
            .OnComplete([this, hold = next.duration] {
                m_anim = Engine::DelayedCall(
                    hold,
                    [this] {
                        m_anim =
                            Engine::TweenAlpha(*m_parts.fade, 0, k_fadeSeconds).OnComplete([this] {
                                ExecuteQueueInternal();
                            });
                    },
                    true);
            });
}

// The pointer to member lets each standard message share this lookup; with no toast in the scene
// the text is empty.
std::string Toast::TextOf(const Engine::LocalizedString Toast::*message) {
    Toast* toast = Current();
    return toast ? (toast->*message).GetLocalizedString() : std::string();
}

std::string Toast::String_ImageSavedToDevice() {
    return TextOf(&Toast::m_imageSavedToDevice);
}
std::string Toast::String_ErrorWhenSavingImageToDevice() {
    return TextOf(&Toast::m_errorWhenSavingImageToDevice);
}
std::string Toast::String_RewardAdLoading() {
    return TextOf(&Toast::m_rewardAdLoading);
}
std::string Toast::String_PlayToCollectMoreVerses() {
    return TextOf(&Toast::m_playToCollectMoreVerses);
}
std::string Toast::String_ThanksForReport() {
    return TextOf(&Toast::m_thanksForReport);
}
std::string Toast::String_NotEnoughCoin() {
    return TextOf(&Toast::m_notEnoughCoin);
}
std::string Toast::String_CheckInternet() {
    return TextOf(&Toast::m_checkInternet);
}

} // namespace Halvane::Quillory
