// The leaderboard popup on the embedded database: what it shows while loading and once
// loaded, how rows look by rank, names shown as typed, the write from a score of 20, and a
// failed read.
#include "Scenes/Leaderboard/LeaderboardPopupTemplate.h"

#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/JsonTree/DatabaseReference.h"
#include "Engine/Services/JsonTree/EmbeddedJsonTreeDatabase.h"
#include "Engine/Services/JsonTree/HttpJsonTreeDatabase.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RecyclingScrollList.h"
#include "Game/Leaderboard/LeaderboardList.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/Toast.h"
#include "Scenes/Leaderboard/ChangeUsernamePopupTemplate.h"
#include "Scenes/Leaderboard/LeaderboardPictures.h"
#include "Scenes/SceneFixture.h"
#include "Scenes/Shell/MainMenuTemplate.h"
#include "Scenes/Shell/ToastTemplate.h"
#include "Support/ScriptedDatabase.h"
#include "Support/ServerProcess.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;

namespace {

// Each test seeds the database with Store and the local save with Player, then calls Build and
// opens the popup. Stored reads the database back past the popup, so what the board shows and what
// was written are checked apart.
class LeaderboardPopupTest : public SceneTests::SceneFixture {
protected:
    LeaderboardPopupTest() {
        // Installed before any test body runs, so Store already writes to this database. The tests
        // of a failing read install another one over it before they open the popup.
        Engine::JsonTreeDatabase::Install(
            std::make_unique<Engine::EmbeddedJsonTreeDatabase>(folder.Data() / "database.sqlite"));
    }
    ~LeaderboardPopupTest() override {
        // The save, the database and the HTTP client are all reached through statics, so each is
        // put back here for the next test.
        SaveSystem::UnloadApp();
        Engine::JsonTreeDatabase::Reset();
        Engine::HttpClient::Reset();
    }

    // Writes a record of the leaderboard directly, in the shape the popup reads: the score beside
    // a data object with the name and the type. The assertion at the end leaves only this
    // function, so a test goes on after a failed write, with the failure recorded.
    void Store(const std::string& key, std::int64_t score, const std::string& name, int type = 0) {
        auto written = Engine::JsonTreeDatabase::RootReference()
                           .Child("leaderboard_v2")
                           .Child("alltime")
                           .Child(key)
                           .SetRawJsonValueAsync(nlohmann::json{
                               {"score", score}, {"data", {{"username", name}, {"type", type}}}}
                                                     .dump());
        Until([&] { return written.IsDone(); });
        ASSERT_TRUE(written.IsSucceeded());
    }
    // A key without a record gives JSON null, while a failed read gives the string "failed". The
    // two differ, so a read that failed cannot pass for a record that was never written.
    nlohmann::json Stored(const std::string& key) {
        auto read = Engine::JsonTreeDatabase::RootReference()
                        .Child("leaderboard_v2")
                        .Child("alltime")
                        .Child(key)
                        .GetValueAsync();
        Until([&] { return read.IsDone(); });
        return read.IsSucceeded() ? nlohmann::json::parse(read.Result().GetRawJsonValue())
                                  : nlohmann::json("failed");
    }
    // Bounded by the wall clock, not by frames: on a loaded machine a refused connection or a
    // database write can take longer than a fixed number of 1 ms frames.
    template <class Done> void Until(Done done) {
        // Running out of time is not reported here: the loop just ends, and the caller's next
        // expectation has to notice. A condition that already holds runs no frame at all.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // Answers are delivered in a frame, so the loop has to step the runtime as well as
            // wait. The short sleep gives work off the main thread real time to finish.
            runtime.Step(1 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Changes the loaded record in place through the reference, then saves it. The tests call it
    // before the popup opens, since the popup takes the score and the name from there.
    void Player(std::int32_t score, const std::string& name) {
        AppSaveData& app = SaveSystem::LoadApp();
        app.Score = score;
        app.Username = name;
        SaveSystem::Save(app);
    }
    // Has to come before OpenAndLoad, List, Find, Row and PlayerLabel: they all go through popup,
    // which is null until here.
    LeaderboardPopup* Build() {
        WaitForLanguages();
        toast = ToastTemplate::Create(canvasObject);
        popup = LeaderboardPopupTemplate::Create(canvasObject);
        return popup;
    }
    // Opens the popup and lets the read answer and the opening end.
    void OpenAndLoad() {
        popup->Open({});
        // Renaming is allowed once the first answer is in, whether the read succeeded or failed,
        // which makes it the sign to wait for in both cases.
        Until([&] { return popup->AllowsChangeUsername(); });
        Run(1);
    }
    LeaderboardList& List() { return *popup->GetComponentInChildren<LeaderboardList>(true); }
    Engine::Object* Find(const std::string& path) { return popup->GetObject()->Find(path); }
    // The row shown at index of the list.
    Engine::Object* Row(int index) {
        // Only for an index that has a cell at the moment, as the cell is used without a check.
        return Find("Panel/Card/Body/Content/Leaderboard/Viewport")
            ->GetComponent<Engine::RecyclingScrollList>()
            ->CellAt(index)
            ->GetObject();
    }
    // The player's own row stands apart from the scrolling list, so the player shows up twice:
    // here and among the list's data.
    Engine::Label* PlayerLabel(const char* part) {
        return Find("Panel/Card/Body/Content/Leaderboard/Player/LBUser/" + std::string(part))
            ->GetComponent<Engine::Label>();
    }

    Toast* toast = nullptr;
    LeaderboardPopup* popup = nullptr;
};

TEST_F(LeaderboardPopupTest, ShowsThePlayerAt100PlusWhileLoadingThenTheBoardWithThePlayerOnTop) {
    // 19 is one point below the score from which a player is written.
    Player(19, "Reader");
    const char* names[] = {"Amara", "Benji", "Chloé", "Dario", "<b>Elif</b>", "Farah"};
    for (int i = 0; i < 6; ++i)
        Store("device-" + std::to_string(i), 500 - i * 60, names[i], i % 2);
    Build();
    // The answer reaches the popup on the main thread, in a frame: none has run yet.
    popup->Open({});
    // No rank can be known before the answer, so the row starts with this placeholder.
    EXPECT_EQ(PlayerLabel("Rank")->Text(), "100+");
    EXPECT_FALSE(Find("Panel/Card/Body/Content/Leaderboard/Viewport")->ActiveSelf());
    EXPECT_TRUE(Find("Panel/Card/Body/Content/Leaderboard/LoadingArea/Loading")->ActiveSelf());
    EXPECT_FALSE(popup->AllowsChangeUsername());

    Until([&] { return popup->AllowsChangeUsername(); });
    Run(1);
    SavePng("leaderboard-popup");
    // The stored scores run from 500 down to 200 in steps of 60, all above 19. The player lands at
    // index 6, shown counted from one and padded to two digits.
    EXPECT_EQ(PlayerLabel("Rank")->Text(), "07") << "six stored records above the player";
    EXPECT_FALSE(Find("Panel/Card/Body/Content/Leaderboard/LoadingArea/Loading")->ActiveSelf());
    // Six records from the database and the player, who is added from the local save without
    // having a record there.
    ASSERT_EQ(List().Data().size(), 7u);
    EXPECT_EQ(List().Data()[0].Playername, "Amara");
    EXPECT_EQ(List().Data()[1].Type, 1);
    EXPECT_EQ(List().Data()[6].Playername, "Reader");
    EXPECT_EQ(List().Data()[6].Point, 19);
    // Below 20 points nothing is written.
    EXPECT_EQ(Stored(Engine::DeviceInfo::Instance().DeviceUniqueIdentifier()), nullptr);

    // The medal row is gold; a name holding a tag shows the tag as characters.
    auto* first = Row(0);
    EXPECT_TRUE(first->Find("Medal")->ActiveSelf());
    EXPECT_FALSE(first->Find("Rank")->ActiveSelf());
    auto* tagged = Row(4)->Find("Name")->GetComponent<Engine::Label>();
    EXPECT_EQ(tagged->Text(), "<b>Elif</b>");
    auto* plainName = Row(5)->Find("Name")->GetComponent<Engine::Label>();
    // Row 5 held "Farah". With the same four letters in both labels, only the characters of the
    // tag can make the other one wider: 11 characters against 4. Were the tag applied, bold
    // letters alone would not double the width.
    plainName->SetText("Elif");
    EXPECT_GT(tagged->MeasureWidth(tagged->Text()), plainName->MeasureWidth("Elif") * 2);
    EXPECT_GT(tagged->PreferredWidth(), plainName->PreferredWidth() * 2)
        << "the tag is shown, not applied";
}

TEST_F(LeaderboardPopupTest, RowsTakeTheLookOfTheirRank) {
    Build();
    LBUser* row = LeaderboardPopupTemplate::CreateRow(canvasObject, 864);
    const auto& pictures = LeaderboardPictures::Rows();
    auto* medal = row->GetObject()->Find("Medal")->GetComponent<Engine::Image>();
    auto* rank = row->GetObject()->Find("Rank")->GetComponent<Engine::Label>();
    auto* background = row->GetComponent<Engine::Image>();
    auto* avatar = row->GetObject()->Find("Avatar")->GetComponent<Engine::Image>();
    // The rate counts from zero: 0 to 2 get a medal, and from 3 on the number is the rate plus one
    // with at least two digits, so 3 gives "04" and 99 gives "100". Below the medals the odd rates
    // are striped and the even ones light.
    const struct {
        int rate;
        const char* rank; // empty: the medal shows
        Engine::Color background;
    } cases[] = {
        {0, "", Palette::RowGold},     {1, "", Palette::RowSilver}, {2, "", Palette::RowBronze},
        {3, "04", Palette::RowStripe}, {4, "05", Palette::Light},   {99, "100", Palette::RowStripe},
    };
    // One row takes all the cases in turn, as a recycled cell would. The medal that rate 2
    // switched on has to be switched off again by rate 3.
    for (const auto& c : cases) {
        row->SetData({c.rate, "Name", 1234, 0});
        EXPECT_EQ(medal->GetObject()->ActiveSelf(), *c.rank == 0) << c.rate;
        EXPECT_EQ(rank->GetObject()->ActiveSelf(), *c.rank != 0) << c.rate;
        if (*c.rank)
            EXPECT_EQ(rank->Text(), c.rank) << c.rate;
        EXPECT_EQ(background->color, c.background) << c.rate;
    }
    row->SetData({0, "Name", 1234, 0});
    EXPECT_EQ(medal->GetSprite(), pictures.gold);
    EXPECT_EQ(row->GetObject()->Find("Score")->GetComponent<Engine::Label>()->Text(),
              "<sprite name=\"score\"> 1234");
    EXPECT_EQ(avatar->GetSprite(), pictures.avatar);
    row->SetData({5, "Name", 1, 3});
    EXPECT_EQ(avatar->GetSprite(), pictures.alternateAvatar);
    // A name stored before the server refused what is not seen shows without it.
    row->SetData({5, std::string("\u202EAnn\0a\n\u200B", 12), 1, 0});
    // Gone are the right-to-left override, the NUL, the line feed and the zero width space, which
    // leaves "Ann" and "a". The explicit length of 12 bytes (3 + 3 + 1 + 1 + 1 + 3) carries the
    // name past the NUL, where a plain C string would end.
    EXPECT_EQ(row->GetObject()->Find("Name")->GetComponent<Engine::Label>()->Text(), "Anna");
}

TEST_F(LeaderboardPopupTest, APlayerFrom20PointsIsWrittenWithTheLocalScoreAndName) {
    const std::string me = Engine::DeviceInfo::Instance().DeviceUniqueIdentifier();
    // The stored score is far above the local 20, so a board or a write that kept the higher of
    // the two would show up.
    Store(me, 900, "Old name");
    // Saved before the name input dropped what is not seen: written without it.
    Player(20, "New\u200B name\u202E");
    Build();
    OpenAndLoad();
    // The local score wins over the stored one: alone on the board, with the gold medal.
    ASSERT_EQ(List().Data().size(), 1u);
    EXPECT_EQ(List().Data()[0].Point, 20);
    EXPECT_TRUE(Find("Panel/Card/Body/Content/Leaderboard/Player/LBUser/Medal")->ActiveSelf());
    EXPECT_EQ(PlayerLabel("Name")->Text(), "New name");
    // The board can be shown before the write has landed, so the record is read again and again.
    // Stored steps frames of its own, which also moves the write on.
    Until([&] { return Stored(me)["score"] == 20; });
    EXPECT_EQ(Stored(me),
              nlohmann::json::parse(R"({"score":20,"data":{"username":"New name","type":0}})"));
}

TEST_F(LeaderboardPopupTest, APlayerLeftOutOfTheRecordsReadIsRankedAmongThemByTheLocalScore) {
    // The player's stored record is the lowest of 101, so the 100 read leave it out; the local
    // score has since risen above half of them.
    const std::string me = Engine::DeviceInfo::Instance().DeviceUniqueIdentifier();
    Store(me, 5, "Reader");
    // Scores 10 to 1000, which with the player's 5 makes 101 records.
    for (int i = 1; i <= 100; ++i)
        Store("device-" + std::to_string(i), i * 10, "P" + std::to_string(i));
    Player(505, "Reader");
    Build();
    OpenAndLoad();
    ASSERT_EQ(List().Data().size(), 101u);
    // Devices 51 to 100 hold 510 to 1000, fifty records above 505. They fill the indexes 0 to 49,
    // the player takes index 50, and the rank shown is 51.
    EXPECT_EQ(List().Data()[49].Point, 510);
    EXPECT_EQ(List().Data()[50].Playername, "Reader");
    EXPECT_EQ(List().Data()[50].Point, 505);
    EXPECT_EQ(List().Data()[51].Point, 500);
    // The player is added to the 100 records read and pushes none of them out.
    EXPECT_EQ(List().Data()[100].Point, 10);
    EXPECT_EQ(PlayerLabel("Rank")->Text(), "51");
}

TEST_F(LeaderboardPopupTest, AnEmptyBoardShowsThePlayerAloneWithTheGoldMedal) {
    // Below 20 points, so the player has no record and the database stays empty.
    Player(12, "Reader");
    Build();
    OpenAndLoad();
    ASSERT_EQ(List().Data().size(), 1u);
    EXPECT_EQ(List().Data()[0].Playername, "Reader");
    EXPECT_EQ(List().Data()[0].Rate, 0);
    EXPECT_TRUE(Find("Panel/Card/Body/Content/Leaderboard/Player/LBUser/Medal")->ActiveSelf());
    EXPECT_FALSE(PlayerLabel("Rank")->GetObject()->ActiveSelf());
    EXPECT_TRUE(popup->GetObject()->ActiveSelf());
    EXPECT_FALSE(toast->GetObject()->ActiveSelf()) << "an empty board is no failure";
}

TEST_F(LeaderboardPopupTest, AFailedReadShowsTheToastAndClosesThePopup) {
    std::string gone;
    {
        // The server runs only to get an address. It ends with this block, and after that nothing
        // answers at the URL kept in gone.
        ServiceTests::ServerProcess server({"--database", (folder.Root() / "s.sqlite").string()});
        gone = server.Url();
    }
    Engine::JsonTreeDatabase::Install(std::make_unique<Engine::HttpJsonTreeDatabase>(gone));
    Player(30, "Reader");
    Build();
    popup->Open({});
    // Holds after a failed read too; otherwise this would wait out the whole ten seconds.
    Until([&] { return popup->AllowsChangeUsername(); });
    Run(1);
    EXPECT_FALSE(popup->GetObject()->ActiveSelf()) << "closed";
    EXPECT_EQ(toast->GetComponentInChildren<Engine::Label>()->Text(),
              Toast::String_CheckInternet());
}

TEST_F(LeaderboardPopupTest, AnAnswerThatIsNoLeaderboardSaysTheBoardCouldNotBeRead) {
    // Here the read itself gets an answer, but one that is not JSON. That calls for another
    // message than a missing connection does.
    Engine::JsonTreeDatabase::Install(std::make_unique<TestSupport::ScriptedDatabase>(
        "<!DOCTYPE html><html><body>502 Bad Gateway</body></html>"));
    Player(30, "Reader");
    Build();
    popup->Open({});
    Until([&] { return popup->AllowsChangeUsername(); });
    Run(0.5);
    SavePng("leaderboard-cannot-read");
    EXPECT_EQ(toast->GetComponentInChildren<Engine::Label>()->Text(),
              Engine::LocalizedString("Leaderboard", "cannotRead").GetLocalizedString());
    Run(1);
    EXPECT_FALSE(popup->GetObject()->ActiveSelf()) << "closed, as after a failed read";
}

TEST_F(LeaderboardPopupTest, RenamingWaitsForTheAnswerThenStoresTheNameAndReloads) {
    const std::string me = Engine::DeviceInfo::Instance().DeviceUniqueIdentifier();
    // 30 points, because below 20 nothing is written and the new name would never reach the
    // database.
    Player(30, "Before");
    Build();
    ChangeUsernamePopup* rename = ChangeUsernamePopupTemplate::Create(canvasObject);
    popup->Open({});
    runtime.Step(1 / 60.0);
    // Called directly, with the read just started: the popup itself has to refuse, not only its
    // button.
    popup->OpenPopup();
    EXPECT_FALSE(rename->GetObject()->ActiveSelf()) << "not before the first answer";

    Until([&] { return popup->AllowsChangeUsername(); });
    Run(1);
    Press(Find("Panel/Card/Body/Content/ChangeUsername"));
    ASSERT_TRUE(rename->GetObject()->ActiveSelf());
    rename->GetObject()
        ->Find("Panel/Card/Body/Content/Name")
        ->GetComponent<Engine::InputField>()
        ->SetText("After");
    rename->ConfirmName();
    // The size is checked first because the list may be empty while the board reloads, and its
    // first entry must not be touched then.
    Until([&] { return List().Data().size() == 1 && List().Data()[0].Playername == "After"; });
    // The board and the database are waited for separately. While a record is missing, indexing
    // the JSON null gives null again, so the comparison is merely false.
    Until([&] { return Stored(me)["data"]["username"] == "After"; });
    EXPECT_EQ(SaveSystem::LoadApp().Username, "After");
    EXPECT_EQ(PlayerLabel("Name")->Text(), "After");
    ASSERT_EQ(List().Data().size(), 1u);
    EXPECT_EQ(List().Data()[0].Playername, "After");
}

TEST_F(LeaderboardPopupTest, TheMainMenuButtonOpensIt) {
    Build();
    MainMenuView* menu = MainMenuTemplate::Create(canvasObject);
    // No ViewManager is built in this test, so the menu is switched on by hand.
    menu->GetObject()->SetActive(true);
    Run(1);
    // The menu was created after the popup and would lie over it, so the popup is moved to the end
    // of the canvas.
    popup->GetObject()->SetAsLastSibling();
    Press(menu->GetObject()->Find("MenuButtons/Leaderboard"));
    EXPECT_TRUE(popup->GetObject()->ActiveSelf());
}

} // namespace
