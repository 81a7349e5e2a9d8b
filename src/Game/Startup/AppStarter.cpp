/*
 * Runs the start-up steps as one coroutine: each popup is awaited until it closes before the next
 * step is considered, and the music comes last. Notifications are scheduled either because the
 * permission is already held or because the player has just granted it; a refusal simply moves on
 * to the music. SetNotifications takes its verses from DailyQuotes and can also be called from
 * outside the sequence.
 */
#include "Game/Startup/AppStarter.h"

#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/Localization/Localization.h"
#include "Game/Coins/Wallet.h"
#include "Game/Daily/DailyVerse.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/LanguagePopup.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Game/Sound/SoundManager.h"
#include "Game/Startup/QuoteManager.h"
#include "Game/Startup/RequestNotificationPopup.h"
#include "Game/Startup/RequestTrackingPopup.h"
#include "Tessivar/AppTrackingForApple14/AppTrackingForApple14.h"
#include "Tessivar/Notification/AppNotificationCrossPlatform.h"
#include "Tessivar/Utils/JsonExtensions.h"

#include <memory>
#include <utility>

namespace Halvane::Quillory {

namespace {

using Tessivar::iOS14Tracking::AppTrackingForApple14;
using Tessivar::Notification::AppNotificationCrossPlatform;

// Opens the popup and waits until it has closed (at once when the scene has none).
template <class Popup> Engine::Task OpenAndWaitForClose() {
    Popup* popup = Popup::Instance();
    if (!popup)
        co_return;
    // The closing callback and the wait condition each hold a copy of the pointer, so the flag
    // lives as long as either of them needs it.
    auto closed = std::make_shared<bool>(false);
    popup->OpenWithClosingCallback({}, [closed] { *closed = true; });
    // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
    Engine::WaitCondition untilClosed = Engine::WaitUntil([closed] { return *closed; });
    co_await untilClosed;
}

} // namespace

void AppStarter::Start() {
    // A reward left pending by a run that stopped before it was taken.
    Wallet::CreditLeftOverReward();
    Engine::StartTask(this, Run());
}

Engine::Task AppStarter::Run() {
    // The loading scene has already counted this start, so a count that began at 0 reads 1 on the
    // first run, and 2 on the second, which skips the popup.
    if (SaveSystem::LoadApp().SessionCount < 2)
        co_await OpenAndWaitForClose<LanguagePopup>();

    if (AppTrackingForApple14::ShouldRequestTracking()) {
        co_await OpenAndWaitForClose<RequestTrackingPopup>();
        // The request follows however the popup was closed, and the steps after it do not depend
        // on the answer.
        Engine::Task consent = AppTrackingForApple14::RequestTracking({});
        co_await consent;
    }

    auto& notifications = AppNotificationCrossPlatform::Instance();
    if (notifications.IsPermissionGranted()) {
        SetNotifications();
    } else if (notifications.ShouldRequestPermission()) {
        co_await OpenAndWaitForClose<RequestNotificationPopup>();
        // This local lives in the coroutine's frame, so the callback's reference to it stays valid
        // while the coroutine is suspended on the request.
        bool granted = false;
        Engine::Task request =
            notifications.RequestPermission([&granted](bool answer) { granted = answer; });
        co_await request;
        if (granted)
            SetNotifications();
    }

    co_await Engine::WaitSeconds(0.5);
    const auto& clips = BackgroundMusicManager::GetClips();
    if (clips.empty())
        co_return;
    const auto& selected = SaveSystem::LoadApp().SelectedMusicId;
    // The first track stays chosen when no music is selected or the saved id matches no clip's
    // name.
    auto chosen = clips.front();
    for (const auto& clip : clips)
        if (selected && clip && clip->Name() == *selected) {
            chosen = clip;
            break;
        }
    if (auto* sound = SoundManager::Instance())
        sound->PlayMusic(std::const_pointer_cast<Engine::AudioClip>(chosen), true);
}

void AppStarter::SetNotifications() {
    const std::vector<Quote> quotes = DailyQuotes();
    if (quotes.empty())
        return;
    const Engine::LocalDateTime now = Engine::DeviceInfo::Instance().LocalNow();
    // Flooring to days gives today's midnight. At 21:00 on the 5th this yields 20:10 on the 5th,
    // which has passed, so the series starts at 20:10 on the 6th; at exactly 20:10 today is kept.
    Engine::LocalDateTime first = std::chrono::floor<std::chrono::days>(now) +
                                  std::chrono::hours(k_notificationHour) +
                                  std::chrono::minutes(k_notificationMinute);
    if (now > first)
        first += std::chrono::days(1);

    const std::string& translation = SaveSystem::LoadApp().TranslationCode;
    auto& notifications = AppNotificationCrossPlatform::Instance();
    // Old events go before new ones are added, so repeated calls do not pile up duplicates. The
    // check for empty quotes has to come earlier, or a call without verses would wipe the existing
    // schedule.
    notifications.ClearNotificationEvents();
    // The number of quotes also limits the days: 10 quotes give 10 notifications, 100 give 24.
    for (int k = 0; k < std::min(int(quotes.size()), k_maxNotifications); ++k) {
        const Engine::LocalDateTime at = first + std::chrono::days(k);
        // The verse of that day's daily puzzle.
        const Quote& quote =
            quotes[DailyVerse::IndexFor(DailyVerse::DayOf(at), translation, quotes.size())];
        std::string data;
        Tessivar::Utils::JsonExtensions::TryToJson(quote, data);
        notifications.AddNotification(at, quote.Author, quote.Verse, data);
    }
}

std::vector<Quote> AppStarter::DailyQuotes() {
    std::vector<Quote> quotes;
    for (const LevelInfo& verse : DailyVerse::Pool(SaveSystem::LoadApp().TranslationCode))
        quotes.emplace_back(DailyVerse::Quotation(verse), verse.Author);
    if (!quotes.empty())
        return quotes;
    // Reached only when the pool is empty. Without a selected locale or quotations for it the
    // result is an empty list, on which SetNotifications stops.
    const Engine::Locale* locale = Engine::Localization::Instance().SelectedLocale();
    auto fromFile = locale ? QuoteManager::GetQuotes(locale->Code()) : std::nullopt;
    return fromFile ? std::move(*fromFile) : std::vector<Quote>();
}

} // namespace Halvane::Quillory
