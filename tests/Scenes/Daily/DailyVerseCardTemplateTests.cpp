// The main menu's daily verse card in its states, in both languages, on a phone (9:16) and a
// tablet (3:4): to play, to play with a streak running, solved.
#include "Scenes/Daily/DailyVerseCardTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/Services/Localization/Localization.h"
#include "Engine/UI/Label.h"
#include "Game/Daily/DailySaveData.h"
#include "Game/Daily/DailyVerse.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Shell/MainMenuTemplate.h"
#include "Support/FakeDesktop.h"

using namespace Halvane::Quillory;
using TestSupport::ClockDeviceInfo;

namespace {

// Each test saves its record through Solved and makes the menu with the card on it through Build.
// Both take the date from k_now, so the record's today and the device's today are the same day.
class DailyVerseCardFixture : public SceneTests::SceneFixture {
protected:
    using SceneFixture::SceneFixture;

    // The days (counted back from today, the first of January 2027) solved.
    static void Solved(const std::vector<int>& daysBack) {
        DailySaveData record;
        record.Day = DailyVerse::DayOf(k_now);
        // Walked backwards so that the days are stored oldest first: {0, 1, 2} becomes Day - 2,
        // Day - 1, Day. The lists therefore have to name the most recent day first.
        for (auto back = daysBack.rbegin(); back != daysBack.rend(); ++back)
            record.SolvedDays.push_back(record.Day - *back);
        SaveSystem::Save(record);
    }
    void Build() {
        // The fixed clock goes in before the views are created, so the card never starts from the
        // machine's real date.
        Engine::DeviceInfo::Install(std::make_unique<ClockDeviceInfo>(k_now));
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        MainMenuView* menu = MainMenuTemplate::Create(canvasObject);
        card = DailyVerseCardTemplate::Create(
            menu->GetObject()->Find(MainMenuTemplate::k_dailyVersePlace));
        WaitForLanguages();
        Run(0.6);
    }
    std::string Text() const {
        return card->GetObject()->Find("Button/Face/Label")->GetComponent<Engine::Label>()->Text();
    }
    static inline const Engine::LocalDateTime k_now = ClockDeviceInfo::At(2027, 1, 1, 9, 0);
    DailyVerseCard* card = nullptr;
};

struct Phone : DailyVerseCardFixture {};
struct Tablet : DailyVerseCardFixture {
    Tablet() : DailyVerseCardFixture(1440, 1920) {}
};
using DailyVerseCardTest = Phone;
using DailyVerseCardTabletTest = Tablet;

struct CardCase {
    const char* name;
    std::vector<int> daysBackSolved;
    const char* english;
    const char* spanish;
};
// A streak still counts while today is open: {1, 2} lacks today and gives 2, while {0, 1, 2}
// includes it and gives 3. An empty list means no streak, and the label leaves the count out.
const CardCase k_cases[] = {
    {"to-play", {}, "Daily verse: play today", "Versículo del día: jugar hoy"},
    {"streak",
     {1, 2},
     "Daily verse: play today · streak: 2",
     "Versículo del día: jugar · racha: 2"},
    {"solved",
     {0, 1, 2},
     "Daily verse solved · streak: 3",
     "Versículo del día resuelto · racha: 3"},
};

} // namespace

TEST_F(DailyVerseCardTest, ShowsTheDaysStateAndTheStreakInBothLanguages) {
    Build();
    for (const CardCase& c : k_cases) {
        SCOPED_TRACE(c.name);
        // The card already exists here, so the new record shows only after Refresh.
        Solved(c.daysBackSolved);
        card->Refresh();
        Run(0.2);
        EXPECT_EQ(Text(), c.english);
        SavePng(std::string("daily-card-") + c.name + "-en-9x16");
        Engine::Localization::Instance().SetSelectedLocale("es");
        Run(0.2);
        EXPECT_EQ(Text(), c.spanish);
        SavePng(std::string("daily-card-") + c.name + "-es-9x16");
        // Back to English, because the next case checks its English text first.
        Engine::Localization::Instance().SetSelectedLocale("en");
        Run(0.2);
    }
}

TEST_F(DailyVerseCardTabletTest, KeepsItsPlaceAbovePlayOnATablet) {
    // Saved before Build, so the card finds the record as it is created and needs no Refresh. Only
    // today is solved, hence a streak of 1.
    Solved({0});
    Build();
    SavePng("daily-card-solved-en-3x4");
    Engine::Localization::Instance().SetSelectedLocale("es");
    Run(0.2);
    EXPECT_EQ(Text(), "Versículo del día resuelto · racha: 1");
    SavePng("daily-card-solved-es-3x4");
}
