// The start-up's own rules: when and how many daily verses are scheduled, which translation the
// loading scene settles on, and the loading bar's fill.
#include "Game/Startup/AppStarter.h"
#include "Game/Startup/GameLoader.h"
#include "Game/Startup/LoadingBar.h"
#include "Game/Startup/LoadingLevelBarAnim.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/Localization/Localization.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Save/SaveSystem.h"
#include "Support/FakeDesktop.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace Halvane::Quillory;
using TestSupport::ClockDeviceInfo;

namespace {

// The order of the codes matters: the first one is what the language falls back to. Each code also
// serves as its own native name.
Engine::Locale Language(const char* code, std::vector<const char*> translations) {
    Engine::Locale locale(code, code);
    for (const char* t : translations)
        locale.AddMetadata("Translation", {{{"translationCode", t}, {"nativeName", t}}});
    return locale;
}

// Gives each test two languages, with English selected, plus a temporary folder for the quotes and
// a notification facility in place of the system's. Quotes and Schedule then set the verses and
// the hour.
class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() {
        SaveSystem::UnloadApp();
        Engine::Localization::Install(
            std::make_unique<Engine::Localization>(std::vector<Engine::Locale>{
                Language("en", {"en-kjv", "en-web"}), Language("es", {"es-rv1909"})}));
        Engine::Localization::Instance().SetSelectedLocale("en");
    }
    ~StartUpTest() override { SaveSystem::UnloadApp(); }
    // Verse i always goes with Book i, so a test can tell from the number alone whether text and
    // reference belong together. Each call replaces the file before it.
    void Quotes(int count) {
        std::string lines;
        for (int i = 0; i < count; ++i)
            lines +=
                (i ? "\n" : "") + ("Verse " + std::to_string(i) + "\tBook " + std::to_string(i));
        folder.WriteAsset("Quotes/quote_en.txt", lines);
    }
    void Schedule(Engine::LocalDateTime now) {
        // The clock has to be in place before SetNotifications, which works out the first day from
        // it.
        Engine::DeviceInfo::Install(std::make_unique<ClockDeviceInfo>(now));
        facility.Install();
        Engine::LocalNotifications::Instance().RequestPermission();
        AppStarter::SetNotifications();
    }

    ServiceTests::ServiceTestFolder folder;
    TestSupport::FakeNotificationFacility facility;
};

} // namespace

TEST_F(StartUpTest, VersesAreScheduledAt2010FromTheNextOneToComeForUpTo24Days) {
    struct Case {
        int hour, minute, quotes;
        unsigned firstDay;
        std::size_t count;
    };
    // At 20:09 today's verse is still to come and 10 verses fill 10 days. At 20:11 the first one
    // falls on the 25th, and 100 verses are cut to 24. At 20:10 exactly, today still counts.
    for (Case c : {Case{20, 9, 10, 24, 10}, Case{20, 11, 100, 25, 24}, Case{20, 10, 1, 24, 1}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        Quotes(c.quotes);
        Schedule(ClockDeviceInfo::At(2026, 12, 24, c.hour, c.minute));
        auto scheduled = Engine::LocalNotifications::Instance().Scheduled();
        ASSERT_EQ(scheduled.size(), c.count);
        // One verse a day, at the same hour. With 24 from the 25th, the last falls on 17 January,
        // so the dates must carry over into the next month and year.
        for (std::size_t k = 0; k < scheduled.size(); ++k) {
            const auto& n = scheduled[k].notification;
            EXPECT_EQ(n.fireTime,
                      ClockDeviceInfo::At(2026, 12, c.firstDay, 20, 10) + std::chrono::days(k));
            // The title is the reference of the verse of the body, and the data both as JSON.
            EXPECT_EQ(n.title, "Book" + n.text.substr(5));
            // For "Verse 7", substr(5) above leaves " 7" and so the title "Book 7"; the data is
            // then {"Verse":"Verse 7","Author":"Book 7"}.
            EXPECT_EQ(n.intentData, R"({"Verse":")" + n.text + R"(","Author":")" + n.title + "\"}");
        }
    }
}

// However the verses are chosen (drawn at random or picked by date), a player who starts the game
// through the year gets 24 different verses from each start, another schedule from each day's
// start than from the day before's, and over the year verses from all over the file, not the
// file's first ones in order.
TEST_F(StartUpTest, TheVersesChangeFromDayToDayAndComeFromTheWholeFile) {
    constexpr int k_verses = 365;
    Quotes(k_verses);
    SystemRandom::Seed(25); // repeatable where the verses are drawn at random
    std::vector<int> inOrder(24);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    std::vector<int> previous;
    std::set<int> quarters;
    // Two days running, then once a week for a year.
    for (int day = 0; day < 365; day += day == 0 ? 1 : 7) {
        // The days run 0, 1, 8, 15 and so on to 358.
        SCOPED_TRACE("day " + std::to_string(day));
        Schedule(ClockDeviceInfo::At(2027, 1, 1, 9, 0) + std::chrono::days(day));
        std::vector<int> verses;
        for (const auto& scheduled : Engine::LocalNotifications::Instance().Scheduled()) {
            verses.push_back(std::stoi(scheduled.notification.text.substr(6))); // "Verse N"
            // Integer division sorts the verse numbers into quarters 0 to 3: verse 91 gives 364 /
            // 365 = 0, verse 92 gives 368 / 365 = 1, and the last, 364, gives 3.
            quarters.insert(verses.back() * 4 / k_verses);
        }
        ASSERT_EQ(verses.size(), 24u);
        // A set drops duplicates, so 24 entries mean 24 different verses.
        EXPECT_EQ(std::set<int>(verses.begin(), verses.end()).size(), 24u) << "a verse twice";
        EXPECT_NE(verses, inOrder) << "the file's first 24 verses in order";
        // On the first day the previous list is still empty, so the comparison starts to matter on
        // the second.
        EXPECT_NE(verses, previous) << "the same verses as the start before";
        previous = std::move(verses);
    }
    EXPECT_EQ(quarters.size(), 4u) << "every quarter of the file has its days";
}

TEST_F(StartUpTest, WithoutVersesTheScheduleStaysAsItWas) {
    Quotes(3);
    Schedule(ClockDeviceInfo::At(2026, 12, 24, 8, 0));
    // The file exists but holds no verse. The three notifications must survive, so the old
    // schedule may be dropped only once there are verses to replace it.
    folder.WriteAsset("Quotes/quote_en.txt", "");
    AppStarter::SetNotifications();
    EXPECT_EQ(Engine::LocalNotifications::Instance().Scheduled().size(), 3u);
}

TEST_F(StartUpTest, TheSavedTranslationSettlesOnOneThatALanguageOffers) {
    struct Case {
        const char* saved;
        const char* translation; // afterwards
        const char* language;    // afterwards
    };
    // A code the selected language offers stays as it is. One that only another language offers
    // stays too, and the language changes to match. One that no language offers, "en-niv", becomes
    // the first of the selected language.
    for (Case c : {Case{"en-web", "en-web", "en"}, Case{"es-rv1909", "es-rv1909", "es"},
                   Case{"en-niv", "en-kjv", "en"}}) {
        SCOPED_TRACE(c.saved);
        // The case before may have left Spanish selected, and "en-niv" would then settle on a
        // Spanish translation.
        Engine::Localization::Instance().SetSelectedLocale("en");
        SaveSystem::LoadApp().TranslationCode = c.saved;
        GameLoader::MatchTranslationToLanguage();
        EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, c.translation);
        EXPECT_EQ(Engine::Localization::Instance().SelectedLocale()->Code(), c.language);
    }
}

TEST(LoadingBarTest, TheFillIsClampedToTheBar) {
    Engine::Runtime runtime;
    auto* bar = Engine::Object::Create("Bar");
    auto* fill = Engine::Object::Create("Fill", bar);
    auto* loading = bar->AddComponent<LoadingBar>(LoadingBar::Parts{.fill = &fill->Transform()});
    EXPECT_EQ(fill->Transform().anchorMax.x, 0) << "it starts empty";
    // The fill's right anchor is the share of the bar it covers, so 1.5 must stop at 1 and -1 at
    // 0, or it would reach outside the bar.
    for (auto [value, shown] : {std::pair{0.4f, 0.4f}, {1.5f, 1.0f}, {-1.0f, 0.0f}}) {
        loading->SetFill(value);
        EXPECT_FLOAT_EQ(fill->Transform().anchorMax.x, shown);
    }
}

TEST(LoadingLevelBarAnimTest, TheSegmentSweepsAcrossAgainAndAgainWhileEnabled) {
    Engine::Runtime runtime;
    auto* bar = Engine::Object::Create("Bar");
    auto& segment = Engine::Object::Create("Segment", bar)->Transform();
    bar->AddComponent<LoadingLevelBarAnim>(LoadingLevelBarAnim::Parts{.fill = &segment});
    // The sweep's progress from 0 to 1 can be read from the left anchor, since both anchors and
    // the pivot move with it.
    auto t = [&] { return segment.anchorMin.x; };
    EXPECT_EQ(t(), 0);
    EXPECT_EQ(segment.pivot.x, 1) << "it starts just left of the bar";
    runtime.Step(0.3); // the first delay
    // Half of a 1.3 s sweep. OutCubic gives 1 - 0.5 * 0.5 * 0.5 = 0.875 there.
    runtime.Step(0.65);
    EXPECT_GT(t(), 0.5f) << "OutCubic: past the middle at half time";
    EXPECT_LT(t(), 1);
    EXPECT_FLOAT_EQ(segment.anchorMax.x, t());
    // The pivot runs against the anchors: at 0 the segment's right edge lies on the bar's left
    // end, and at 1 its left edge lies on the right end. It thus enters and leaves completely.
    EXPECT_FLOAT_EQ(segment.pivot.x, 1 - t());
    // 0.65 + 0.66 = 1.31 s, so the next sweep is 0.01 s old and its progress about 0.02.
    runtime.Step(0.66);
    EXPECT_LT(t(), 0.1f) << "the next sweep starts over, without the delay";
    bar->SetActive(false);
    // A switched-off bar keeps the segment where it was: half a second more must not move it.
    float stopped = t();
    runtime.Step(0.5);
    EXPECT_EQ(t(), stopped);
}
