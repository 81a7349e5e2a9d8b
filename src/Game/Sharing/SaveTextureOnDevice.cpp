/*
 * Saves a copy of a picture to the photo gallery and reports the outcome as one bool. SaveTexture
 * makes the copy and the stamped file name, Save settles the permission, and SaveGranted starts
 * the write. Permission and write may finish after these calls return, so their continuations
 * capture what they need by value, and results go to the caller through Answer.
 */
#include "Game/Sharing/SaveTextureOnDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/PercentEncoding.h"
#include "Engine/Services/PhotoGallery.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace Halvane::Quillory {

namespace {

using Engine::GalleryPermission;

// Runs the caller's callback, keeping an error it throws from the gallery's flow.
void Answer(const SaveTextureOnDevice::Callback& callback, bool success) {
    // An empty callback is allowed; calling it would throw std::bad_function_call.
    if (!callback)
        return;
    try {
        callback(success);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

void SaveGranted(std::shared_ptr<const Engine::Texture> texture, const std::string& fileName,
                 const SaveTextureOnDevice::Callback& callback) {
    Engine::PhotoGallery::Instance()
        .SaveImage(std::move(texture), SaveTextureOnDevice::ALBUM, fileName + ".jpg")
        .ContinueWith([callback](const Engine::AsyncOperation<std::filesystem::path>& saved) {
            // Only a fault carries an error to log, but any end other than success is answered
            // with false.
            if (saved.IsFaulted())
                Engine::Log::Exception(saved.Error());
            Answer(callback, saved.IsSucceeded());
        });
}

} // namespace

std::string SaveTextureOnDevice::GalleryFileName(const std::string& imageName,
                                                 Engine::LocalDateTime when) {
    // Flooring to days splits the local time into a calendar date and the time since midnight,
    // which the next two lines take apart.
    const auto day = std::chrono::floor<std::chrono::days>(when);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(when - day)};
    // Twelve-hour clock: 0 and 12 both give remainder 0 and become 12, while 14 becomes 2.
    int hour12 = int(time.hours().count()) % 12;
    if (hour12 == 0)
        hour12 = 12;
    char stamp[16];
    // Ten digits in the order month, day, hour, minute, second: 7 March, 14:05:09 gives
    // "0307020509". With the terminating null that takes 11 of the 16 bytes.
    std::snprintf(stamp, sizeof stamp, "%02u%02u%02d%02d%02d", unsigned(date.month()),
                  unsigned(date.day()), hour12, int(time.minutes().count()),
                  int(time.seconds().count()));
    return Engine::PercentEncode(imageName) + "_" + stamp;
}

void SaveTextureOnDevice::SaveTexture(const std::shared_ptr<Engine::Texture>& texture,
                                      const std::string& fileName, Callback callback) {
    // Duplicated at once, so later changes to the caller's texture do not reach the picture while
    // permission is being asked.
    std::shared_ptr<const Engine::Texture> copy = texture ? texture->Duplicate() : nullptr;
    if (!copy) {
        Engine::Log::Error("SaveTextureOnDevice: there is no picture to save");
        Answer(callback, false);
        return;
    }
    // The copy lives until the callbacks have run.
    Callback chained = [callback = std::move(callback), copy](bool success) mutable {
        Answer(callback, success);
        copy.reset();
    };
    Save(copy, GalleryFileName(fileName, Engine::DeviceInfo::Instance().LocalNow()),
         std::move(chained));
}

void SaveTextureOnDevice::Save(std::shared_ptr<const Engine::Texture> texture,
                               const std::string& fileName, Callback callback) {
    try {
        auto& gallery = Engine::PhotoGallery::Instance();
        GalleryPermission permission = gallery.CheckPermission();
        if (permission == GalleryPermission::Denied) {
            // The settings page leaves the game: no app-open ad when the player comes back.
            if (auto* delayer = Tessivar::Ads::AdsManager::AdDelayer())
                delayer->SetDelayAdsInSeconds(k_adDelaySeconds);
            gallery.OpenSettings();
            // Read again because the settings page may have changed it; the result then goes
            // through the same checks below as a first answer would.
            permission = gallery.CheckPermission();
        }
        if (permission == GalleryPermission::ShouldAsk) {
            gallery.RequestPermission().ContinueWith(
                [texture, fileName,
                 callback](const Engine::AsyncOperation<GalleryPermission>& answer) {
                    if (answer.IsSucceeded() && answer.Result() == GalleryPermission::Granted)
                        SaveGranted(texture, fileName, callback);
                    else
                        Answer(callback, false);
                });
            // The continuation now owes the caller the answer; going on would also report a
            // refusal below.
            return;
        }
        // Reached with Denied when the settings visit changed nothing; the player is not asked
        // again in this call.
        if (permission != GalleryPermission::Granted) {
            Answer(callback, false);
            return;
        }
        SaveGranted(std::move(texture), fileName, callback);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        Answer(callback, false);
    }
}

} // namespace Halvane::Quillory
