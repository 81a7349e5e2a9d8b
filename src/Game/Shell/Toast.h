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

    explicit Toast(const Parts& parts) : fade(parts.fade), messageText(parts.messageText) {}

    // Set in the editor.
    Engine::Ref<Engine::CanvasGroup> fade;
    Engine::Ref<Engine::Label> messageText;
    // The standard messages.
    Engine::LocalizedString imageSavedToDevice{"Toasts", "imageSavedToDevice"};
    Engine::LocalizedString errorWhenSavingImageToDevice{"Toasts", "errorWhenSavingImageToDevice"};
    Engine::LocalizedString rewardAdLoading{"Toasts", "rewardAdLoading"};
    Engine::LocalizedString playToCollectMoreVerses{"Toasts", "playToCollectMoreVerses"};
    Engine::LocalizedString thanksForReport{"Toasts", "thanksForReport"};
    Engine::LocalizedString notEnoughCoin{"Toasts", "notEnoughCoin"};
    Engine::LocalizedString checkInternet{"Toasts", "checkInternet"};

    // The toast of the scene, found once (inactive objects included) and kept.
    static Toast* Current();

    // Queues the message; shows it at once when nothing is shown or when forced.
    static void Show(std::string message, float duration, bool forceShowImmediatly);

    // The standard messages in the selected interface language.
    static std::string String_ImageSavedToDevice();
    static std::string String_ErrorWhenSavingImageToDevice();
    static std::string String_RewardAdLoading();
    static std::string String_PlayToCollectMoreVerses();
    static std::string String_ThanksForReport();
    static std::string String_NotEnoughCoin();
    static std::string String_CheckInternet();

    bool IsQueueCompleted() const { return queueCompleted; }

protected:
    void Awake() override;

private:
    // Shows the next message, or hides the toast when none is left.
    void ExecuteQueueInternal();
    static std::string TextOf(Engine::LocalizedString Toast::*message);

    static inline Engine::Ref<Toast> _current;
    std::deque<Message> queue;
    bool queueCompleted = true;
    // The running step of the message on screen: fade in, hold, or fade out; it belongs to the
    // toast, whoever showed the message.
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
