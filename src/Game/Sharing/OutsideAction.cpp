/*
 * Runs the trips out of the game as coroutines with a common frame: Leave raises the overlay and
 * arms the ad delay, a wait lets the overlay show, the action is handed over, and the overlay is
 * lowered. Caller code and the share step are guarded, because an exception escaping there would
 * skip the final ShowOverlay(false) and leave the overlay up. Parameters are taken by value since
 * the tasks outlive the call that creates them.
 */
#include "Game/Sharing/OutsideAction.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/LinkOpener.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/Services/ShareSheet.h"
#include "Game/Common/GameConfig.h"
#include "Game/Shell/LoadingAnim.h"
#include "Game/Shell/Toast.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"

#include <stdexcept>

namespace Halvane::Quillory {

void OutsideAction::ShowOverlay(bool on) {
    if (auto* overlay = LoadingAnim::Instance())
        on ? overlay->Show() : overlay->Hide();
}

void OutsideAction::Leave() {
    ShowOverlay(true);
    if (auto* delay = Tessivar::Ads::AdsManager::AdDelayer())
        delay->SetDelayAdsInSeconds(k_adDelaySeconds);
}

void OutsideAction::Guarded(const std::function<void()>& callback) {
    if (!callback)
        return;
    try {
        callback();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

std::string OutsideAction::ShareText(const std::string& message) {
    const GameConfig& config = GameConfig::Current();
    // For the message "Hi" the text has three lines: "Hi", the IOS link and the Android link.
    return message + "\nIOS: " + config.GameUrlApple + "\nAndroid: " + config.GameUrlAndroid;
}

Engine::Task OutsideAction::OpenLink(std::string url, std::function<void()> afterOpened) {
    Leave();
    // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
    Engine::WaitCondition wait = Engine::WaitSeconds(k_waitSeconds);
    co_await wait;
    Engine::LinkOpener::Instance().OpenUrl(url); // whether a browser took it is not known
    Guarded(afterOpened);
    ShowOverlay(false);
}

Engine::Task OutsideAction::Share(std::shared_ptr<const Engine::Texture> picture,
                                  std::string message) {
    Leave();
    Engine::WaitCondition wait = Engine::WaitSeconds(k_waitSeconds);
    co_await wait;
    // Shared with the sheet's callback, which may run during Share or much later; the flag stays
    // valid in both cases.
    auto reported = std::make_shared<bool>(false);
    try {
        const std::string text = ShareText(message);
        std::shared_ptr<Engine::Texture> copy = picture ? picture->Duplicate() : nullptr;
        auto png = copy ? copy->EncodePng() : std::nullopt;
        // Only the encoded bytes are needed from here on, so the copy is released before the sheet
        // opens.
        copy.reset();
        // A null picture ends here too: no copy gives no PNG, and the throw goes to the catch
        // below, which logs it and sets the flag.
        if (!png)
            throw std::runtime_error("share: the picture could not be encoded");
        auto& sheet = Engine::ShareSheet::Instance();
        sheet.Share(text, *png, k_shareFileName,
                    [reported](const Engine::ShareSheet::Result& result) {
                        Engine::Log::Info("Share result: " + result.name +
                                          ", selected app: " + result.selectedApp);
                        *reported = true;
                    });
        if (!sheet.Folder().empty()) // the desktop's form says where the picture went
            Toast::Show(Engine::LocalizedString("Share", "sharedToFolder").GetLocalizedString(), 3,
                        true);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        *reported = true;
    }
    // Keeps the overlay up until the sheet reports or the catch has set the flag; without the
    // latter, a failed share would wait here forever.
    Engine::WaitCondition untilReported = Engine::WaitUntil([reported] { return *reported; });
    co_await untilReported;
    ShowOverlay(false);
}

Engine::Task OutsideAction::SendMail(std::string mailtoLink, std::function<void()> closeReport) {
    Leave();
    Engine::WaitCondition wait = Engine::WaitSeconds(k_waitSeconds);
    co_await wait;
    Engine::LinkOpener::Instance().OpenUrl(mailtoLink); // thanked whether or not a mail app took it
    // With the first wait, the overlay stays up for about two seconds: 1 before the link, 0.5
    // before closeReport and 0.5 after it.
    Engine::WaitCondition half = Engine::WaitSeconds(0.5);
    co_await half;
    Guarded(closeReport);
    Engine::WaitCondition otherHalf = Engine::WaitSeconds(0.5);
    co_await otherHalf;
    ShowOverlay(false);
    Toast::Show(Toast::String_ThanksForReport(), 2.5f, true);
}

} // namespace Halvane::Quillory
