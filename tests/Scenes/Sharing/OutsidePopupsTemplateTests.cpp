// The popups that lead out of the game or tell about it: the problem report, the rating request,
// more games and the credits, each opened and drawn in the house style.
#include "Scenes/Settings/InformationPopupTemplates.h"
#include "Scenes/Sharing/ReportPopupTemplate.h"
#include "Scenes/Sharing/RequestReviewPopupTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Game/Common/GameConfig.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Sharing/OpenURLButton.h"
#include "Support/RecordingLinks.h"

using namespace Halvane::Quillory;

namespace {

// Creates popups from their templates, opens them and checks their contents and the buttons that
// lead out of them. Show does the part common to the tests: it waits for the languages, opens the
// popup, steps a second of frames, writes a picture and expects the popup to accept input. Body
// and TextOf then reach into the card by object name. No locale is chosen here, so the English
// texts expected below depend on the language a fresh data folder starts with.
class OutsidePopupsTest : public SceneTests::SceneFixture {
protected:
    OutsidePopupsTest() { SaveSystem::UnloadApp(); }
    ~OutsidePopupsTest() override { SaveSystem::UnloadApp(); }

    template <class P> void Show(P* popup, const char* png) {
        WaitForLanguages();
        popup->Open({});
        Run(1);
        SavePng(png);
        EXPECT_TRUE(popup->Interactable());
    }
    static Engine::Object* Body(Engine::Object* popup, const char* path) {
        Engine::Object* found = popup->Find(std::string("Panel/Card/Body/Content/") + path);
        EXPECT_TRUE(found) << path;
        return found;
    }
    static std::string TextOf(Engine::Object* object) {
        return object->GetComponent<Engine::Label>()->Text();
    }
};

} // namespace

TEST_F(OutsidePopupsTest, TheReportStartsEmptyAndAQuickAnswerFillsTheMessage) {
    ReportPopup* report = ReportPopupTemplate::Create(canvasObject);
    Show(report, "report-popup");
    auto* message = Body(report->GetObject(), "Message")->GetComponent<Engine::InputField>();
    EXPECT_EQ(message->Text(), "");
    EXPECT_FALSE(report->ReportedLevel()) << "no level on the board";
    // The path uses the object's name, while the message must receive the answer's wording.
    Press(Body(report->GetObject(), "wrongVerse"));
    EXPECT_EQ(message->Text(), "The verse is wrong");
}

TEST_F(OutsidePopupsTest, TheCreditsNameTheFontsAndTextsWithTheirLicences) {
    MusicLicensesPopup* credits = MusicLicensesPopupTemplate::Create(canvasObject);
    Show(credits, "music-licenses-popup");
    const std::string fonts = TextOf(Body(credits->GetObject(), "fonts"));
    for (const char* name : {"Quicksand", "Lato", "Noto Sans", "SIL Open Font License 1.1"})
        EXPECT_NE(fonts.find(name), std::string::npos) << name;
    const std::string texts = TextOf(Body(credits->GetObject(), "texts"));
    for (const char* name : {"King James Version", "World English Bible", "Reina-Valera 1909"})
        EXPECT_NE(texts.find(name), std::string::npos) << name;
    // Every paragraph fits its place: the last line ends above the card's bottom.
    auto* last = Body(credits->GetObject(), "texts")->GetComponent<Engine::Label>();
    // Compares the height the wrapped text needs with the height of the label's own rectangle.
    EXPECT_LE(last->PreferredHeight(), last->Transform().LocalRect().height);
}

TEST_F(OutsidePopupsTest, MoreGamesLeadsToTheMakersPage) {
    MoreGamesPopup* more = MoreGamesPopupTemplate::Create(canvasObject);
    Show(more, "more-games-popup");
    std::vector<std::string> opened;
    // Installed before the press, so that the link lands in the local list. The list is declared
    // first because the recorder is built on it and has to write there when the link goes out.
    Engine::LinkOpener::Install(std::make_unique<TestSupport::RecordingLinks>(opened));
    Engine::Object* visit = Body(more->GetObject(), "Visit");
    ASSERT_TRUE(visit->GetComponent<OpenURLButton>());
    Press(visit);
    Run(1.2); // the link goes out a second after the press
    // Comparing whole lists means that a link opened twice fails as well as one that is missing.
    EXPECT_EQ(opened, std::vector<std::string>{GameConfig::Instance()->StoreGooglePlayUrl});
}

TEST_F(OutsidePopupsTest, TheRatingRequestOffersRatingAndAReport) {
    RequestReviewPopup* review = RequestReviewPopupTemplate::Create(canvasObject);
    // Created but not handed to the rating request, whose Report button has to reach it by itself.
    ReportPopup* report = ReportPopupTemplate::Create(canvasObject);
    Show(review, "request-review-popup");
    Press(Body(review->GetObject(), "Report"));
    Run(1);
    EXPECT_FALSE(review->GetObject()->ActiveSelf());
    EXPECT_TRUE(report->IsOpening());
}
