#pragma once
// The one way the game hands the player to an outside app (the browser, the store, the mail
// program, the share sheet): the loading overlay shows, the shared ad delay is armed so that no
// interruptive ad greets the player on return, a second later the action is handed over, then
// the overlay goes. Each is a frame-driven task for the task executor (or a button's object).
//
//   Tessivar::Utils::SimpleTaskExecutor::RunRoutine(OutsideAction::OpenLink(url));
#include "Engine/Render/Texture.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Halvane::Quillory {

class OutsideAction {
public:
    static constexpr double k_waitSeconds = 1;
    static constexpr float k_adDelaySeconds = 15;

    // Opens the link; afterOpened (if any) runs once it has been handed over.
    static Engine::Task OpenLink(std::string url, std::function<void()> afterOpened = {});
    // Shares the message with the store links and the picture (encoded from a copy, so the
    // picture on screen is neither read nor held while it is shared).
    static Engine::Task Share(std::shared_ptr<const Engine::Texture> picture, std::string message);
    // Opens the "mailto:" link, runs closeReport half a second later, and half a second after
    // that thanks the player with a toast.
    static Engine::Task SendMail(std::string mailtoLink, std::function<void()> closeReport);

    // The message, then "\nIOS: " and the iOS store link, "\nAndroid: " and the Android one.
    static std::string ShareText(const std::string& message);
    // The name the shared picture goes by.
    static constexpr const char* k_shareFileName = "Image.png";

private:
    // The overlay on, the ad delay armed.
    static void Leave();
    static void ShowOverlay(bool on);
    // Runs caller code; what it throws is logged, not passed on.
    static void Guarded(const std::function<void()>& callback);
};

} // namespace Halvane::Quillory
