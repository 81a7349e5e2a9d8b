#pragma once
// A short message banner: queued messages are shown one after another, each fading in, staying
// for its duration (real time) and fading out. A forced message cuts the one on screen short;
// no message is ever dropped.
//
//   Toast::Show(Toast::String_NotEnoughCoin(), 2.5f, true);
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"

#include <deque>
#include <string>

namespace Halvane::Quillory {

class Toast : public Engine::Component {
public:
    struct Message {
        std::string message;
        float duration; // seconds fully visible
    };
    struct Parts {
        Engine::Ref<Engine::CanvasGroup> fade;
        Engine::Ref<Engine::Label> messageText;
    };

    explicit Toast(const Parts& parts) : m_parts(parts) {}

    // The toast of the scene, found once (inactive objects included) and kept.
    static Toast* Current();

    // Queues the message; shows it at once when nothing is shown or when forced.
    static void Show(std::string message, float duration, bool forceShowImmediately);

    // The standard messages in the selected interface language.
    static std::string String_ImageSavedToDevice();
    static std::string String_ErrorWhenSavingImageToDevice();
    static std::string String_RewardAdLoading();
    static std::string String_PlayToCollectMoreVerses();
    static std::string String_ThanksForReport();
    static std::string String_NotEnoughCoin();
    static std::string String_CheckInternet();

    bool IsQueueCompleted() const { return m_queueCompleted; }

protected:
    void Awake() override;

private:
    // Shows the next message, or hides the toast when none is left.
    void ExecuteQueueInternal();
    static std::string TextOf(const Engine::LocalizedString Toast::*message);

    static inline Engine::Ref<Toast> s_current;
    const Parts m_parts;
    // The standard messages.
    const Engine::LocalizedString m_imageSavedToDevice{"Toasts", "imageSavedToDevice"};
    const Engine::LocalizedString m_errorWhenSavingImageToDevice{"Toasts",
                                                                 "errorWhenSavingImageToDevice"};
    const Engine::LocalizedString m_rewardAdLoading{"Toasts", "rewardAdLoading"};
    const Engine::LocalizedString m_playToCollectMoreVerses{"Toasts", "playToCollectMoreVerses"};
    const Engine::LocalizedString m_thanksForReport{"Toasts", "thanksForReport"};
    const Engine::LocalizedString m_notEnoughCoin{"Toasts", "notEnoughCoin"};
    const Engine::LocalizedString m_checkInternet{"Toasts", "checkInternet"};
    std::deque<Message> m_queue;
    bool m_queueCompleted = true;
    // The running step of the message on screen: fade in, hold, or fade out; it belongs to the
    // toast, whoever showed the message.
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
