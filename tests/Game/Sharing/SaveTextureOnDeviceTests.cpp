// Saving a level's picture to the gallery: the file's name, the permission's three states, and
// a copy saved and released whatever the outcome.
#include "Game/Sharing/SaveTextureOnDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Support/FakePhotoGallery.h"
#include "Support/ServiceTestFolder.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Halvane::Quillory;
using Engine::GalleryPermission;

namespace {

// Builds a local time without any time zone. The year is fixed because the file name does not
// contain it. The int parameters hide the chrono types of the same names, so the date is put
// together from plain numbers.
Engine::LocalDateTime At(int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{year(2026) / month / day};
    return local_time<milliseconds>(date + hours(hour) + minutes(minute) + seconds(second));
}

// The stamp is month, day, hour, minute and second with two digits each: 3 March 14:05:09 gives
// 0303 and 020509. Nothing marks morning or afternoon, so 02:05:09 on that day would give the same
// name.
TEST(GalleryFileNameTest, NameThenMonthDayAndTheTimeOnTheTwelveHourClock) {
    struct Case {
        const char* name;
        Engine::LocalDateTime when;
        const char* file;
    };
    const Case cases[] = {
        {"lamb", At(3, 3, 14, 5, 9), "lamb_0303020509"},
        {"lamb", At(12, 31, 0, 30, 0), "lamb_1231123000"}, // half past midnight: 12
        {"lamb", At(7, 4, 12, 0, 59), "lamb_0704120059"},  // noon: 12
        {"1_john_4_8", At(1, 9, 23, 59, 1), "1_john_4_8_0109115901"},
        // Nothing of the name can reach the folder: a slash, dots and the rest are encoded.
        {"../1 John/4:8 é~", At(3, 3, 9, 0, 0), "..%2F1%20John%2F4%3A8%20%C3%A9~_0303090000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveTextureOnDevice::GalleryFileName(c.name, c.when), c.file) << c.name;
}

class SaveTextureTest : public ::testing::Test {
protected:
    // Saves and answers what the callback said (none: it did not run).
    std::optional<bool> Save() {
        std::optional<bool> answer;
        // The callback writes into a local variable, so it has to answer within the five frames
        // below. The loop stops at the first answer.
        SaveTextureOnDevice::SaveTexture(picture, "lamb", [&](bool ok) { answer = ok; });
        for (int frame = 0; frame < 5 && !answer; ++frame)
            runtime.Step(0.1); // each answer of the gallery comes in a later frame
        return answer;
    }

    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    // Refers to the installed fake itself, so what a test sets here is what the code under test
    // meets.
    TestSupport::FakePhotoGallery& gallery = TestSupport::FakePhotoGallery::Install();
    std::shared_ptr<Engine::Texture> picture = Engine::Texture::Create(4, 4);
};

TEST_F(SaveTextureTest, ACopyGoesIntoTheAlbumAndIsReleasedAfterwards) {
    // Marks one pixel, so the saved picture can be recognised by its content although it is a
    // different object.
    picture->Pixels()[0] = 0xFF123456;
    // An optional without a value equals neither true nor false, so this also fails when the
    // callback never runs.
    EXPECT_EQ(Save(), true);
    ASSERT_EQ(gallery.saved.size(), 1u);
    const auto& saved = gallery.saved[0];
    EXPECT_EQ(saved.album, "Quillory");
    EXPECT_TRUE(saved.fileName.starts_with("lamb_") && saved.fileName.ends_with(".jpg"))
        << saved.fileName;
    EXPECT_NE(saved.picture.get(), picture.get()) << "a copy, not the shown picture";
    EXPECT_EQ(saved.picture->PixelAt(0, 0), 0xFF123456u);
    // Watches the copy without keeping it alive, and is taken before the clear because saved
    // refers into the list. Once the list is emptied, any other owner would keep the copy from
    // expiring.
    std::weak_ptr<const Engine::Texture> copy = saved.picture;
    gallery.saved.clear();
    EXPECT_TRUE(copy.expired()) << "nothing else keeps the copy";
}

TEST_F(SaveTextureTest, ThePermissionIsAskedForOrSoughtInTheSettingsFirst) {
    auto* ads = Tessivar::Ads::AdsManagerTemplate::Create();
    struct Case {
        const char* name;
        // The permission found at first, the one found after a visit to the settings, and the
        // reply to a request. Rows use {} for a value their path does not need, as their counts of
        // settings visits and requests show.
        GalleryPermission before, afterSettings, answer;
        bool saved;
        int settings, requests;
    };
    const Case cases[] = {
        {"granted", GalleryPermission::Granted, {}, {}, true, 0, 0},
        {"denied, still denied after the settings",
         GalleryPermission::Denied,
         GalleryPermission::Denied,
         {},
         false,
         1,
         0},
        {"denied, allowed in the settings",
         GalleryPermission::Denied,
         GalleryPermission::Granted,
         {},
         true,
         1,
         0},
        {"not asked yet, refused",
         GalleryPermission::ShouldAsk,
         {},
         GalleryPermission::Denied,
         false,
         0,
         1},
        {"not asked yet, allowed",
         GalleryPermission::ShouldAsk,
         {},
         GalleryPermission::Granted,
         true,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns into the installed fake through the reference, which clears the saved pictures
        // and both counters of the row before.
        gallery = {};
        gallery.permission = c.before;
        gallery.afterSettings = c.afterSettings;
        gallery.answer = c.answer;
        // The delay lives on the ads object through all rows, so one armed by a denied row would
        // otherwise still count in the next.
        ads->GetComponent<Tessivar::Ads::AdDelayUpdater>()->SetDelayAdsInSeconds(0);
        EXPECT_EQ(Save(), c.saved);
        EXPECT_EQ(gallery.saved.size(), c.saved ? 1u : 0u);
        EXPECT_EQ(gallery.settingsOpened, c.settings);
        EXPECT_EQ(gallery.requests, c.requests);
        // Leaving the game for the settings page holds the ads back.
        EXPECT_EQ(ads->GetComponent<Tessivar::Ads::AdDelayUpdater>()->IsDelaying(), c.settings > 0);
    }
}

TEST_F(SaveTextureTest, AFailedSaveOrNoPictureAnswersFalse) {
    Engine::LogCapture log;
    // The gallery's exception must not reach the caller: it is logged and the callback gets false.
    gallery.saveFails = true;
    EXPECT_EQ(Save(), false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "the disk is full"), 1);
    picture = nullptr;
    // Failure is switched off again, so this second false can only come from the missing picture.
    gallery.saveFails = false;
    EXPECT_EQ(Save(), false);
    EXPECT_TRUE(gallery.saved.empty());
}

} // namespace
