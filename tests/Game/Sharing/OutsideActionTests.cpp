// Leaving the game for an outside app: every way out shows the loading overlay, arms the shared
// ad delay, hands its action over a second later and hides the overlay again; the share and the
// report do what the desktop can.
#include "Game/Common/GameConfig.h"
#include "Game/Sharing/OutsideAction.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/LinkOpener.h"
#include "Engine/Services/ShareSheet.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Sharing/OpenURLButton.h"
#include "Game/Sharing/RateGameButton.h"
#include "Game/Sharing/ReportPopup.h"
#include "Game/Sharing/RequestReviewPopup.h"
#include "Game/Sharing/ShareGameButton.h"
#include "Game/Sharing/ShareImageButton.h"
#include "Game/Shell/LoadingAnim.h"
#include "Game/Shell/Toast.h"
#include "Support/BarePopup.h"
#include "Support/RecordingLinks.h"
#include "Support/ServiceTestFolder.h"
#include "Tessivar/Ads/AdDelayUpdater.h"
#include "Tessivar/Ads/AdsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// One call to the share sheet, kept as copies so a test can look at it after the sharing task has
// let go of its own data.
struct Shared {
    std::string text;
    std::vector<std::uint8_t> png;
    std::string fileName;
};

// Stands in for the desktop's share sheet. It holds references to the fixture's list and flag, so
// a test can turn failure on after the sheet is installed, and both must outlive the last Share.
class RecordingSheet : public Engine::ShareSheet {
public:
    RecordingSheet(std::vector<Shared>& shared, bool& fail) : m_shared(shared), m_fail(fail) {}
    void Share(const std::string& text, const std::vector<std::uint8_t>& png,
               const std::string& fileName, std::function<void(const Result&)> done) override {
        // Throws before anything is recorded and before done runs, so a failing share leaves
        // neither an entry nor a result.
        if (m_fail)
            throw std::runtime_error("no share sheet here");
        m_shared.push_back({text, png, fileName});
        // Answers inside the call itself, without waiting for a frame. The two strings come back
        // in the log line that the picture test looks for.
        done({"Completed", "org.example.mail"});
    }

private:
    std::vector<Shared>& m_shared;
    bool& m_fail;
};

// The installed recorders write into opened and shared and read shareFails, so these are members
// that live through the whole test. Members go away in reverse order, so the runtime ends before
// the folder does.
struct OutsideActionTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    Engine::LogCapture log;
    std::vector<std::string> opened;
    std::vector<Shared> shared;
    bool shareFails = false;
    LoadingAnim* overlay = nullptr;
    Tessivar::Ads::AdDelayUpdater* delay = nullptr;
    Toast* toast = nullptr;

    // Puts the recorders in place before any component exists, then builds the objects the outside
    // actions work with: the ads, the overlay and the toast. UnloadApp runs both here and in the
    // destructor, so loaded app data does not pass from one test to the next.
    OutsideActionTest() {
        Engine::LinkOpener::Install(std::make_unique<TestSupport::RecordingLinks>(opened));
        Engine::ShareSheet::Install(std::make_unique<RecordingSheet>(shared, shareFails));
        SaveSystem::UnloadApp();
        Engine::ConstructionBatch batch;
        auto* ads = Engine::Object::Create("Ads");
        delay = ads->AddComponent<Tessivar::Ads::AdDelayUpdater>();
        ads->AddComponent<Tessivar::Ads::AdsManager>();
        auto* overlayObject = Engine::Object::Create("LoadingAnim");
        // Switched off before its component is added, so the overlay starts hidden and
        // OverlayShown can only turn true through an action.
        overlayObject->SetActive(false);
        overlay = overlayObject->AddComponent<LoadingAnim>();
        toast = TestSupport::BareToast();
    }
    ~OutsideActionTest() override { SaveSystem::UnloadApp(); }

    // Advances in frames of 0.1 s. Nine additions of 0.1 give slightly less than 0.9, so without
    // the small margin Run(0.9) would take a tenth frame and reach the hand-over too early. Run(0)
    // takes no frame.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            runtime.Step(0.1);
    }
    bool OverlayShown() const { return overlay->GetObject()->ActiveSelf(); }
    // Unequal sides and four different channel bytes let a decoded copy reveal swapped dimensions
    // or channels. The 24 is 6 times 4, every pixel of the picture.
    static std::shared_ptr<Engine::Texture> Picture() {
        auto picture = Engine::Texture::Create(6, 4);
        std::fill_n(picture->Pixels(), 24, 0xFF3BB3A8u);
        return picture;
    }
    static Engine::Button* ButtonWith(const char* name) {
        return Engine::Object::Create(name)->AddComponent<Engine::Button>();
    }
    // Takes a pointer to the member to read, so the expected links follow the current
    // configuration instead of being written out again here.
    std::string Config(std::string GameConfig::*link) const { return GameConfig::Current().*link; }
};

} // namespace

TEST_F(OutsideActionTest, EveryWayOutShowsTheOverlayArmsTheAdDelayAndHandsOverASecondLater) {
    struct Way {
        const char* name;
        // Builds what the way needs. The popup ways also call RateGame or Send themselves, while
        // the others wait for the click that the loop raises afterwards.
        std::function<void()> start;
        std::function<bool()> handedOver;
        // Counted from the start of the action. The loop has already run 1.1 s when it uses this,
        // so 1 adds no frames and 2 adds ten more, up to 2.1 s.
        double overlaySeconds; // until the overlay is gone
    };
    // The inner function keeps its own copy of the link, because the parameter is gone by the time
    // the check runs.
    auto opens = [this](std::string link) {
        return [this, link] { return !opened.empty() && opened.back() == link; };
    };
    auto isShared = [this] { return !shared.empty(); };
    const std::string android = Config(&GameConfig::GameUrlAndroid);
    const std::vector<Way> ways = {
        {"rate button",
         [] {
             Engine::ConstructionBatch batch;
             ButtonWith("Rate")->GetObject()->AddComponent<RateGameButton>();
         },
         opens(android), 1},
        {"link button",
         [] {
             Engine::ConstructionBatch batch;
             ButtonWith("Link")->GetObject()->AddComponent<OpenURLButton>(
                 OpenURLButton::Parts{.urlAndroid = "https://example.org/games", .urlIOS = ""});
         },
         opens("https://example.org/games"), 1},
        {"share the game",
         [] {
             Engine::ConstructionBatch batch;
             ButtonWith("Share")->GetObject()->AddComponent<ShareGameButton>(
                 ShareGameButton::Parts{.logoTex = Picture, .shareMessage = {"Share", "x"}});
         },
         isShared, 1},
        {"share a picture",
         [] {
             Engine::ConstructionBatch batch;
             auto* image = Engine::Object::Create("Picture")->AddComponent<Engine::RawImage>();
             image->SetTexture(Picture());
             ButtonWith("ShareImage")
                 ->GetObject()
                 ->AddComponent<ShareImageButton>(
                     ShareImageButton::Parts{.image = image, .shareMessage = {"Share", "x"}});
         },
         isShared, 1},
        {"review popup",
         [this] {
             Engine::ConstructionBatch batch;
             TestSupport::BarePopup popup(nullptr, "Review");
             auto* review = popup.root->AddComponent<RequestReviewPopup>(
                 RequestReviewPopup::Parts{.frame = popup.parts});
             popup.root->SetActive(true);
             // This frame passes before RateGame starts the action, so it takes nothing from the
             // second measured in the loop.
             runtime.Step(0.01);
             review->RateGame();
         },
         opens(android), 1},
        {"problem report",
         [this] {
             Engine::ConstructionBatch batch;
             TestSupport::BarePopup popup(nullptr, "Report");
             auto* input =
                 Engine::Object::Create("Input", popup.panel)->AddComponent<Engine::InputField>();
             auto* report = popup.root->AddComponent<ReportPopup>(
                 ReportPopup::Parts{.frame = popup.parts, .input = input});
             popup.root->SetActive(true);
             runtime.Step(0.01);
             report->Send();
         },
         [this] { return !opened.empty() && opened.back().rfind("mailto:", 0) == 0; }, 2},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        opened.clear();
        shared.clear();
        // All ways share one delay. Without the reset, the time left by the way before would
        // satisfy the check below.
        delay->SetDelayAdsInSeconds(0);
        way.start();
        // Buttons are pressed once their components are awake.
        for (auto* button : Engine::Scene::FindAll<Engine::Button>())
            button->Clicked.Raise();
        EXPECT_TRUE(OverlayShown());
        EXPECT_GE(delay->delaySeconds, 14.9f);
        // Nine frames stop just short of the second and the next two pass it, which catches a
        // hand-over that comes too early as well as one that comes too late.
        Run(0.9);
        EXPECT_FALSE(way.handedOver());
        Run(0.2);
        EXPECT_TRUE(way.handedOver());
        Run(way.overlaySeconds - 1);
        EXPECT_FALSE(OverlayShown());
        // Buttons left over would be pressed again with the next way's button and could hand over
        // in its place.
        for (auto* button : Engine::Scene::FindAll<Engine::Button>())
            Engine::Object::Destroy(button->GetObject());
        Run(0.1);
    }
}

TEST_F(OutsideActionTest, ThePictureIsSharedWithTheMessageAndTheStoreLinks) {
    Engine::Task share = OutsideAction::Share(Picture(), "Find the words!");
    // The toast serves only as the component the task runs on. The task is moved in and advances
    // with the frames that Run steps.
    Engine::StartTask(toast, std::move(share));
    Run(1.1);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].text, "Find the words!\nIOS: " + Config(&GameConfig::GameUrlApple) +
                                  "\nAndroid: " + Config(&GameConfig::GameUrlAndroid));
    EXPECT_EQ(shared[0].fileName, "Image.png");
    // Decoding the recorded bytes shows that they hold a real image. Pixel (5, 3) is the last one
    // of the 6 by 4 picture, so a cut-off copy would show here.
    auto decoded = Engine::Texture::Decode(shared[0].png, "Image.png");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 6);
    EXPECT_EQ(decoded->PixelAt(5, 3), 0xFF3BB3A8u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info,
                        "Share result: Completed, selected app: org.example.mail"),
              1);
}

TEST_F(OutsideActionTest, AFailedShareIsLoggedAndOnlyHidesTheOverlay) {
    // Takes effect although the sheet is already installed, since the sheet refers to this flag.
    shareFails = true;
    Engine::StartTask(toast, OutsideAction::Share(Picture(), "x"));
    Run(1.1);
    // The exception does not escape from the frame step: it ends up in the log with its own text,
    // and the overlay goes away although done was never called.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "no share sheet here"), 1);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(OutsideActionTest, APictureButtonWithoutAPictureDoesNothing) {
    ShareImageButton* button = nullptr;
    {
        // The image gets no texture, which is the case under test. The batch ends with the block,
        // before the button is clicked.
        Engine::ConstructionBatch batch;
        auto* image = Engine::Object::Create("Picture")->AddComponent<Engine::RawImage>();
        button = ButtonWith("ShareImage")
                     ->GetObject()
                     ->AddComponent<ShareImageButton>(
                         ShareImageButton::Parts{.image = image, .shareMessage = {"Share", "x"}});
    }
    button->GetComponent<Engine::Button>()->Clicked.Raise();
    EXPECT_FALSE(OverlayShown());
    // Checked right after the click: without a picture the button stops before it shows the
    // overlay or arms the delay.
    EXPECT_EQ(delay->delaySeconds, 0);
    // Runs past the second after which a hand-over would come, so an empty list means that none
    // was started.
    Run(1.2);
    EXPECT_TRUE(shared.empty());
}

TEST_F(OutsideActionTest, TheReportClosesHalfASecondAfterTheMailAndThanksHalfASecondLater) {
    std::vector<std::string> steps;
    // Time line from the start: the mail link opens by 1.1 s, the callback has run by 1.6 s, and
    // by 2.1 s the overlay is hidden and the toast is queued. The callback refers to a local list,
    // so the task has to finish within this test.
    Engine::StartTask(toast, OutsideAction::SendMail("mailto:a@b.example?subject=x&body=y",
                                                     [&] { steps.push_back("closed"); }));
    Run(1.1);
    EXPECT_EQ(opened, std::vector<std::string>{"mailto:a@b.example?subject=x&body=y"});
    EXPECT_TRUE(steps.empty());
    Run(0.5);
    EXPECT_EQ(steps, std::vector<std::string>{"closed"});
    EXPECT_TRUE(OverlayShown());
    // Still true here, so the thanks do not appear while the overlay covers the screen.
    EXPECT_TRUE(toast->IsQueueCompleted());
    Run(0.5);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(toast->IsQueueCompleted()) << "the thank-you toast is on";
}
