// A player's data folder damaged between two runs, then the game started through the frame loop
// to the main menu: the preference file lost, emptied, cut short, its header or the page of the
// app record overwritten, one character of a record changed, the file and its last good copy
// both damaged, the folder read-only, the disk full. Each row asserts what the player sees (the
// coins, the score, the solved levels, the message, no first start) and what is on disk after.
#include "Scenes/Game/GameRun.h"

#include "Engine/Core/Scene.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UiTreeFields.h"
#include "Game/Coins/CoinBar.h"
#include "Game/Levels/CategoryObject.h"
#include "Game/Levels/LevelOptionsView.h"
#include "Game/Save/Base64.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/PlayButton.h"
#include "Game/Shell/Toast.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Shell/MainMenuTemplate.h"
#include "Support/StorageCondition.h"
#include "Support/StoreFile.h"
#include "Tessivar/Utils/JsonExtensions.h"
#include "Tessivar/Utils/MyEncryption.h"

#include <functional>
#include <optional>

using namespace Halvane::Quillory;
using Engine::SqlitePreferenceStore;
using TestSupport::ClockDeviceInfo;
using TestSupport::StorageCondition;
namespace StoreFile = TestSupport::StoreFile;

namespace {

// The player's folder before the damage: the coins as last saved and as in the last good copy,
// the score and the levels solved in one category (the same in both).
constexpr int k_savedCoins = 520;
constexpr int k_copiedCoins = 480;
constexpr int k_score = 95;
constexpr int k_solved = 3;
constexpr const char* k_category = "love";

// A sealed record as the save writes it, opened without the store.
template <class Record> std::optional<Record> Opened(const std::string& value) {
    std::vector<std::uint8_t> sealed, plain;
    Record record;
    if (!Base64::TryDecode(value, sealed) ||
        !Tessivar::Utils::MyEncryption::DecryptBytes(sealed, plain) ||
        !Tessivar::Utils::JsonExtensions::TryParseJson(
            Tessivar::Utils::MyEncryption::BytesToString(plain), record))
        return std::nullopt;
    return record;
}

// The category a cell of the level selection shows, as it tells the UI tree.
struct CategoryField : Engine::UiTreeFields {
    std::string id;
    void Set(const std::string& name, const std::string& text) override {
        if (name == "category")
            id = text;
    }
    void Set(const std::string&, double) override {}
    void Set(const std::string&, bool) override {}
    void Set(const std::string&, const std::vector<double>&) override {}
};

class SaveDamageTest : public SceneTests::GameRun {
public:
    using GameRun::PreferenceFile;

    static Engine::LocalDateTime Day(unsigned day) {
        return ClockDeviceInfo::At(2027, 3, day, 9, 0);
    }

    // Two runs of play: the first start, after which the player has coins, a score and three
    // levels solved; the second start, which copies the store (".last-good"), after which the
    // player earns some coins more.
    void PlayerFolder() {
        LaunchToTheMenu(Day(1));
        AppSaveData& app = SaveSystem::LoadApp();
        app.Coin = k_copiedCoins;
        app.Score = k_score;
        translation = app.TranslationCode;
        GameProgressSaveData progress = SaveSystem::LoadGameProgress(translation, k_category);
        progress.SolvedCount = k_solved;
        ASSERT_TRUE(SaveSystem::SaveTogether(app, progress));
        LaunchToTheMenu(Day(2));
        SaveSystem::LoadApp().Coin = k_savedCoins;
        ASSERT_TRUE(SaveSystem::Save(SaveSystem::LoadApp()));
        Quit();
        ASSERT_EQ(Opened<AppSaveData>(Value(PreferenceFile(), SaveSystem::k_appData))->Coin,
                  k_savedCoins);
        ASSERT_EQ(Opened<AppSaveData>(Value(Copy(0), SaveSystem::k_appData))->Coin, k_copiedCoins);
    }
    std::string ProgressKey() const { return SaveSystem::GameProgressKey(translation, k_category); }
    std::filesystem::path Copy(int generation) const {
        return SqlitePreferenceStore::LastGoodCopy(PreferenceFile(), generation);
    }
    // The stored value of a record in a store's file ("" when there is none).
    static std::string Value(const std::filesystem::path& file, const std::string& key) {
        auto rows = StoreFile::Rows(file);
        auto found = rows.find(SaveIO::EntryName(key));
        return found == rows.end() ? "" : found->second;
    }
    // One character of the record's value changed in the file, where SQLite does not see it.
    static void ChangeACharacterOf(const std::filesystem::path& file, const std::string& key) {
        const std::string value = Value(file, key);
        ASSERT_FALSE(value.empty()) << key;
        StoreFile::ChangeTextEverywhere(file, value);
        ASSERT_NE(Value(file, key), value) << "the change reached the record";
    }
    static void ZeroPagesOf(const std::filesystem::path& file, const std::string& key) {
        const std::string value = Value(file, key);
        ASSERT_FALSE(value.empty()) << key;
        StoreFile::OverwritePagesHolding(file, value, '\0');
    }

    // What the player sees on the main menu and in the level selection.
    struct Seen {
        std::string coins, score, solved;
    };
    Seen WhatThePlayerSees() {
        Seen seen;
        auto* menu = Engine::Scene::Find<MainMenuView>();
        if (!menu)
            return seen;
        auto* coinBar = menu->GetObject()
                            ->Find(MainMenuTemplate::k_coinBarPlace)
                            ->GetComponentInChildren<CoinBar>();
        seen.coins =
            coinBar->GetObject()->Find("Pill/Amount")->GetComponent<Engine::Label>()->Text();
        seen.score = menu->GetObject()
                         ->Find(MainMenuTemplate::k_scorePlace)
                         ->GetComponentInChildren<Engine::Label>()
                         ->Text();
        Press(Engine::Scene::Find<PlayButton>()->GetObject());
        RunUntil(
            [] {
                return ViewManager::Instance()->PeekOnCurrentStack() ==
                       Engine::Scene::Find<LevelOptionsView>();
            },
            2);
        Run(1);
        for (CategoryObject* cell : Engine::Scene::FindAll<CategoryObject>()) {
            CategoryField field;
            cell->AddUiTreeFields(field);
            if (field.id == k_category && cell->GetObject()->ActiveInHierarchy())
                seen.solved = cell->GetObject()
                                  ->Find("Card/Open/Progress")
                                  ->GetComponent<Engine::Label>()
                                  ->Text();
        }
        return seen;
    }
    static std::string Text(const char* table, const char* key) {
        return Engine::LocalizedString(table, key).GetLocalizedString();
    }
    // Frames until the toast shows the message in full; false when it did not within seconds.
    bool UntilShown(const std::string& message, double seconds) {
        return RunUntil(
            [&] {
                Toast* toast = Toast::Current();
                return toast && toast->GetObject()->ActiveSelf() &&
                       toast->GetComponent<Engine::CanvasGroup>()->alpha == 1 &&
                       toast->GetComponentInChildren<Engine::Label>()->Text() == message;
            },
            seconds);
    }
    int Times(const std::string& message) const {
        return int(std::count(Toasts().begin(), Toasts().end(), message));
    }

    // The store as the next run reads it: the record and the progress as the player saw them.
    void ExpectOnDisk(int coins) {
        const auto app = Opened<AppSaveData>(Value(PreferenceFile(), SaveSystem::k_appData));
        ASSERT_TRUE(app) << "the app record on disk";
        EXPECT_EQ(app->Coin, coins);
        EXPECT_EQ(app->Score, k_score);
        const auto progress = Opened<GameProgressSaveData>(Value(PreferenceFile(), ProgressKey()));
        ASSERT_TRUE(progress) << "the progress record on disk";
        EXPECT_EQ(progress->SolvedCount, k_solved);
    }
    // Some last good copy holds the progress whole.
    void ExpectACopyHoldsTheProgress() const {
        bool held = false;
        for (int generation = 0; generation < SqlitePreferenceStore::k_lastGoodCopies;
             ++generation) {
            const auto app = Opened<AppSaveData>(Value(Copy(generation), SaveSystem::k_appData));
            const auto progress =
                Opened<GameProgressSaveData>(Value(Copy(generation), ProgressKey()));
            held = held ||
                   (app && app->Score == k_score && progress && progress->SolvedCount == k_solved);
        }
        EXPECT_TRUE(held) << "no last good copy holds the progress any more";
    }

    std::string translation;
};

struct Damage {
    const char* name;
    std::function<void(SaveDamageTest&)> damage;
    std::vector<int> coins; // what the coin bar may show: as saved, or as in the copy
    // The damaged file is kept aside (".corrupt"), or the damaged record under its unreadable
    // entry.
    bool fileKeptAside;
    const char* recordKeptAside;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class SaveFileDamageTest : public SaveDamageTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SaveFileDamageTest, TheLastGoodSaveIsRestoredAndThePlayerIsToldSo) {
    const Damage& row = GetParam();
    PlayerFolder();
    row.damage(*this);

    LaunchToTheMenu(Day(3));
    EXPECT_TRUE(PopupsAsked().empty()) << "no first start";
    const Seen seen = WhatThePlayerSees();
    int coins = 0;
    EXPECT_TRUE(std::ranges::any_of(row.coins, [&](int c) {
        coins = c;
        return seen.coins == std::to_string(c);
    })) << seen.coins;
    EXPECT_EQ(seen.score, std::to_string(k_score));
    EXPECT_TRUE(seen.solved.starts_with(std::to_string(k_solved) + "/")) << seen.solved;
    EXPECT_EQ(Times(Text("Save", "restored")), 1) << "told once, in one sentence";
    Quit();

    ExpectOnDisk(coins);
    EXPECT_EQ(
        std::filesystem::exists(PreferenceFile().string() + SqlitePreferenceStore::k_damagedSuffix),
        row.fileKeptAside);
    if (row.recordKeptAside) {
        const std::string kept = StoreFile::Rows(PreferenceFile())[SaveIO::UnreadableEntryName(
            row.recordKeptAside == std::string("app") ? SaveSystem::k_appData : ProgressKey())];
        EXPECT_FALSE(kept.empty()) << "the damaged record is kept aside";
        EXPECT_FALSE(Opened<AppSaveData>(kept)) << "as it was";
    }
    ExpectACopyHoldsTheProgress();

    // The next start is a sound one: nothing more to tell.
    LaunchToTheMenu(Day(4));
    EXPECT_EQ(Times(Text("Save", "restored")), 0);
    EXPECT_EQ(SaveSystem::LoadApp().Coin, coins);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SaveFileDamageTest,
    ::testing::Values(
        Damage{"Missing",
               [](auto& t) { std::filesystem::remove(t.PreferenceFile()); },
               {k_copiedCoins},
               false,
               nullptr},
        Damage{"Empty",
               [](auto& t) { std::filesystem::resize_file(t.PreferenceFile(), 0); },
               {k_copiedCoins},
               false,
               nullptr},
        Damage{"Truncated",
               [](auto& t) {
                   std::filesystem::resize_file(t.PreferenceFile(),
                                                std::filesystem::file_size(t.PreferenceFile()) / 2);
               },
               {k_savedCoins, k_copiedCoins},
               true,
               nullptr},
        Damage{"HeaderFlipped",
               [](auto& t) { StoreFile::PatchBytes(t.PreferenceFile(), 0, "SQLITE FORMAT 3"); },
               {k_copiedCoins},
               true,
               nullptr},
        Damage{"ZeroedPage",
               [](auto& t) { t.ZeroPagesOf(t.PreferenceFile(), SaveSystem::k_appData); },
               {k_copiedCoins},
               true,
               nullptr},
        Damage{"ChangedAppRecord",
               [](auto& t) { t.ChangeACharacterOf(t.PreferenceFile(), SaveSystem::k_appData); },
               {k_copiedCoins},
               false,
               "app"},
        Damage{"ChangedProgressRecord",
               [](auto& t) { t.ChangeACharacterOf(t.PreferenceFile(), t.ProgressKey()); },
               {k_savedCoins},
               false,
               "progress"},
        // Each gives what the other lacks: the app record comes from the copy, the progress
        // from the file.
        Damage{"BothFilesDamaged",
               [](auto& t) {
                   t.ChangeACharacterOf(t.PreferenceFile(), SaveSystem::k_appData);
                   t.ChangeACharacterOf(t.Copy(0), t.ProgressKey());
               },
               {k_copiedCoins},
               false,
               "app"}),
    [](const auto& info) { return std::string(info.param.name); });

// The read-only folder and the full disk, made by mounts and by injected errors.
class SaveConditionTest : public TestSupport::ConditionTest<SaveDamageTest> {
protected:
    std::string Message() const {
        return Text("Save", Kind() == StorageCondition::Kind::ReadOnly ? "cannotSaveReadOnly"
                                                                       : "cannotSaveFull");
    }
};

TEST_P(SaveConditionTest, TheStoreIsPlayedOnInMemoryThePlayerToldWhyAndSavedOnceItCanBe) {
    PlayerFolder();
    const std::string before = StoreFile::Bytes(PreferenceFile());
    StorageCondition::Run(Kind(), Means(), DataFolder(), [&](StorageCondition& condition) {
        LaunchToTheMenu(Day(3));
        EXPECT_TRUE(PopupsAsked().empty()) << "no first start";
        const Seen seen = WhatThePlayerSees();
        EXPECT_EQ(seen.coins, std::to_string(k_savedCoins));
        EXPECT_EQ(seen.score, std::to_string(k_score));
        EXPECT_TRUE(seen.solved.starts_with(std::to_string(k_solved) + "/")) << seen.solved;
        EXPECT_EQ(Times(Message()), 1) << "told why, once";
        EXPECT_EQ(Times(Text("Save", "restored")), 0);
        EXPECT_EQ(SaveSystem::LoadApp().SessionCount, 3) << "counted in memory";
        EXPECT_TRUE(StoreFile::Bytes(PreferenceFile()) == before) << "nothing written";

        // Space is freed, or the folder made writable: the game saves without a word more.
        condition.Lift();
        const std::size_t told = Toasts().size();
        Run(15);
        EXPECT_EQ(Toasts().size(), told);
        const auto app = Opened<AppSaveData>(Value(PreferenceFile(), SaveSystem::k_appData));
        ASSERT_TRUE(app);
        EXPECT_EQ(app->SessionCount, 3) << "saved once it could be";
        EXPECT_EQ(app->Coin, k_savedCoins);
        Quit();
    });
}

INSTANTIATE_TEST_SUITE_P(Conditions, SaveConditionTest, StorageCondition::EveryCondition(),
                         StorageCondition::TestName);

// The messages on the main menu as the player sees them, in both languages: progress that cannot
// be saved, and a save restored.
TEST_F(SaveDamageTest, TheMessagesOverTheMainMenu) {
    const struct {
        const char* language;
        StorageCondition::Kind kind;
        const char* key;
    } cases[] = {{"en", StorageCondition::Kind::ReadOnly, "cannotSaveReadOnly"},
                 {"es", StorageCondition::Kind::Full, "cannotSaveFull"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        folder.Environment().Set("LANGUAGE", c.language);
        std::filesystem::remove_all(DataFolder());
        PlayerFolder();
        StorageCondition::Run(c.kind, StorageCondition::Means::Injection, DataFolder(),
                              [&](StorageCondition&) {
                                  LaunchToTheMenu(Day(3), true);
                                  EXPECT_TRUE(UntilShown(Text("Save", c.key), 6));
                                  SavePng(std::string("save-") + c.key + "-" + c.language);
                                  Quit();
                              });
    }
    ChangeACharacterOf(PreferenceFile(), SaveSystem::k_appData);
    LaunchToTheMenu(Day(4), true);
    EXPECT_TRUE(UntilShown(Text("Save", "restored"), 6));
    EXPECT_EQ(Text("Save", "restored"),
              "Se ha recuperado tu última partida guardada en buen estado.");
    SavePng("save-restored-es");
}

} // namespace
