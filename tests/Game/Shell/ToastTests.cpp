/*
 * Drives the toast through real frames and checks what the player would see, not its internals.
 * The fixture builds one hidden toast; the tests then call the static Toast::Show, whose last
 * argument says whether the message is forced. Watch steps the runtime and notes the visible text
 * frame by frame, and Runs folds those notes into a text and a number of frames. The durations are
 * therefore checked as counts of frames of 0.1 s.
 */
#include "Game/Shell/Toast.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Localization/Localization.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

struct ToastTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    Toast* toast = nullptr;
    Toast::Parts parts; // what the toast is built of

    ToastTest() {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Toast");
        object->SetActive(false);
        // The same parts go to the toast and stay with the fixture, so the tests read the very
        // fade and label that the toast changes.
        parts = Toast::Parts{
            .fade = object->AddComponent<Engine::CanvasGroup>(),
            .messageText = Engine::Object::Create("Text", object)->AddComponent<Engine::Label>()};
        toast = object->AddComponent<Toast>(parts);
    }
    ~ToastTest() override { Engine::Time::timeScale = 1; }

    // What the banner shows after each of the frames of 0.1 s: its text while visible, else "".
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            runtime.Step(0.1);
            // Both conditions count: a toast that is active but has alpha 0 is noted as "", as is
            // a hidden one.
            const bool visible = toast->GetObject()->ActiveSelf() && parts.fade->alpha > 0;
            seen.push_back(visible ? parts.messageText->Text() : "");
        }
        return seen;
    }
    // Frames (of 0.1 s) during which each text was fully shown, in order of appearance.
    static std::vector<std::pair<std::string, int>> Runs(const std::vector<std::string>& seen) {
        std::vector<std::pair<std::string, int>> runs;
        for (const auto& text : seen)
            if (!text.empty()) {
                // Hidden frames are skipped before this, so they don't split a run: {"a", "a", "",
                // "a"} gives one run of 3 frames.
                if (runs.empty() || runs.back().first != text)
                    runs.emplace_back(text, 0);
                ++runs.back().second;
            }
        return runs;
    }
};

} // namespace

TEST_F(ToastTest, QueuedMessagesShowOneAfterAnotherEachForItsOwnDuration) {
    Toast::Show("first", 1.0f, false);
    Toast::Show("second", 2.0f, false);
    Toast::Show("third", 0.5f, false);
    // No frame has run yet, so the first text must be set within Show itself.
    EXPECT_EQ(parts.messageText->Text(), "first");
    EXPECT_FALSE(toast->IsQueueCompleted());

    // The runs come from 2 frames of fade in, the hold, and 1 visible frame of fade out: 2 + 10 +
    // 1 = 13, 2 + 20 + 1 = 23 and 2 + 5 + 1 = 8. With the last frame of each fade out that is 47
    // frames, so 60 leave the toast idle.
    auto seen = Watch(60);
    // Each is visible for its fade in (0.2 s), its hold and its fade out (0.2 s, the last
    // frame of which ends at alpha 0).
    EXPECT_EQ(Runs(seen), (std::vector<std::pair<std::string, int>>{
                              {"first", 13}, {"second", 23}, {"third", 8}}));
    EXPECT_TRUE(toast->IsQueueCompleted());
    EXPECT_FALSE(toast->GetObject()->ActiveSelf()) << "idle: the toast is hidden";
}

TEST_F(ToastTest, AForcedMessageEndsTheShownOneAtOnceAndShowsTheNextInQueue) {
    Toast::Show("first", 3.0f, false);
    Watch(5);
    Toast::Show("urgent", 1.0f, true);
    EXPECT_EQ(parts.messageText->Text(), "urgent");
    // The interrupted message doesn't come back, and "urgent" gets its full 13 frames.
    EXPECT_EQ(Runs(Watch(30)), (std::vector<std::pair<std::string, int>>{{"urgent", 13}}));

    Toast::Show("waiting", 3.0f, false);
    Toast::Show("queued", 1.0f, false);
    // Forcing ends only the message on show. "waiting" is cut off, "queued" was next in line and
    // takes its place, and "forced" follows as the last one in.
    Toast::Show("forced", 1.0f, true);
    EXPECT_EQ(parts.messageText->Text(), "queued") << "the forced message waits its turn";
    auto runs = Runs(Watch(60));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, "queued");
    EXPECT_EQ(runs[1].first, "forced");
}

TEST_F(ToastTest, TheHoldCountsRealTime) {
    // A frame of 0.1 s is now 0.05 game seconds, so a fade takes 4 frames: 4 in, 10 of hold and 3
    // visible ones out make 17.
    Engine::Time::timeScale = 0.5f;
    Toast::Show("slow fades", 1.0f, false);
    // Fades of 0.2 game seconds take 0.4 s each; the hold is one real second.
    EXPECT_EQ(Runs(Watch(30)), (std::vector<std::pair<std::string, int>>{{"slow fades", 17}}));
}

TEST_F(ToastTest, StandardMessagesComeFromTheStringTablesInTheSelectedLanguage) {
    Engine::Locale english("en", "English"), spanish("es", "Español");
    english.SetString("Toasts", "notEnoughCoin", "Not enough coins.");
    english.SetString("Toasts", "checkInternet", "Please check your internet connection.");
    spanish.SetString("Toasts", "notEnoughCoin", "No tienes suficientes monedas.");
    // The strings have to be set before this, as the vector takes copies of both locales.
    Engine::Localization::Install(
        std::make_unique<Engine::Localization>(std::vector<Engine::Locale>{english, spanish}));
    Engine::Localization::Instance().SetSelectedLocale("en");
    EXPECT_EQ(Toast::String_NotEnoughCoin(), "Not enough coins.");
    EXPECT_EQ(Toast::String_CheckInternet(), "Please check your internet connection.");
    // The same function must follow the switch, so its text can't be kept from the first call.
    Engine::Localization::Instance().SetSelectedLocale("es");
    EXPECT_EQ(Toast::String_NotEnoughCoin(), "No tienes suficientes monedas.");
}
