// The player's name: the bad-word filter over the shipped list, the characters a name may not
// hold, and the two places a name is typed (the free input and the rename popup), which must
// judge every name alike.
#include "Game/Leaderboard/BadWordFilter.h"
#include "Game/Leaderboard/ChangeUsernamePopup.h"
#include "Game/Leaderboard/UsernameInput.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Save/SaveSystem.h"
#include "Support/BarePopup.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

struct PlayerNameTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};

    PlayerNameTest() {
        // The list the game ships, as the content build wrote it.
        folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
        ServiceTests::ServiceTestFolder::ResetServices();
        BadWordFilter::Clear();
        SaveSystem::UnloadApp();
        SaveSystem::LoadApp().Username = "Player204913";
    }
    ~PlayerNameTest() override {
        BadWordFilter::Clear();
        SaveSystem::UnloadApp();
    }

    static Engine::InputField* Field(Engine::Object* parent) {
        return Engine::Object::Create("Name", parent)->AddComponent<Engine::InputField>();
    }
    UsernameInput* MakeInput() {
        Engine::ConstructionBatch batch;
        auto* canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        return canvas->AddComponent<UsernameInput>(UsernameInput::Parts{.input = Field(canvas)});
    }
    ChangeUsernamePopup* MakePopup() {
        Engine::ConstructionBatch batch;
        auto* canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        TestSupport::BarePopup popup(canvas, "ChangeUsernamePopup");
        auto* ok = Engine::Object::Create("Ok", popup.panel)->AddComponent<Engine::Button>();
        return popup.root->AddComponent<ChangeUsernamePopup>(ChangeUsernamePopup::Parts{
            .frame = popup.parts, .input = Field(popup.panel), .okButton = ok});
    }
    // The name field a test made for the popup or the free input.
    static Engine::InputField& FieldOf(const ChangeUsernamePopup* popup) {
        return *popup->GetObject()->Find("Panel/Name")->GetComponent<Engine::InputField>();
    }
    static Engine::InputField& FieldOf(const UsernameInput* input) {
        return *input->GetObject()->Find("Name")->GetComponent<Engine::InputField>();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            runtime.Step(0.1);
    }
    // What a field shows once editing ends with this text.
    static std::string Typed(Engine::InputField& input, const std::string& text) {
        input.SetText(text);
        input.EndEdit.Raise(text);
        return input.Text();
    }
};

} // namespace

TEST_F(PlayerNameTest, TheFilterStarsTheFirstListedWordItFindsExactlyAsWritten) {
    struct Case {
        const char* typed;
        const char* cleaned;
    };
    const Case cases[] = {
        {"Amara", "Amara"},
        {"fuckfuck", "**"},       // every occurrence, each by one star
        {"xfuckyfuckz", "x*y*z"}, //
        {"bitchshit", "bitch*"},  // "shit" is listed first; the later word is left
        {"Fuck", "Fuck"},         // another case is another word
        {"FUCK", "FUCK"},         //
        {"mierdas", "*s"},        // Spanish words are listed too
        {"cabrón", "*"},          // with its accent
        {"elcabrónyo", "el*yo"},  //
        {"cabron", "cabron"},     // without the accent it is another word
        {"CABRÓN", "CABRÓN"},     //
        {"coño", "*"},            //
        {"cono", "cono"},         //
        {"Chloé Ñandú", "Chloé Ñandú"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BadWordFilter::Clean(c.typed), c.cleaned) << c.typed;
}

TEST_F(PlayerNameTest, WithoutItsListTheFilterLeavesNamesAlone) {
    folder.Environment().Set("QUILLORY_ASSET_DIR", folder.Assets().string());
    ServiceTests::ServiceTestFolder::ResetServices();
    BadWordFilter::Clear();
    Engine::LogCapture log;
    EXPECT_EQ(BadWordFilter::Clean("fuck"), "fuck");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "BadWords: missing"), 1);
}

TEST_F(PlayerNameTest, TheFreeInputShowsSavesAndRestoresTheName) {
    UsernameInput* name = MakeInput();
    Run(0.1);
    Engine::InputField& field = FieldOf(name);
    EXPECT_EQ(field.Text(), "Player204913");

    EXPECT_EQ(Typed(field, "shitstorm"), "*storm");
    EXPECT_EQ(SaveSystem::LoadApp().Username, "*storm");
    SaveSystem::UnloadApp();
    EXPECT_EQ(SaveSystem::LoadApp().Username, "*storm") << "saved at once";

    EXPECT_EQ(Typed(field, "   "), "*storm") << "a blank name gives the saved one back";
    EXPECT_EQ(SaveSystem::LoadApp().Username, "*storm");
}

TEST_F(PlayerNameTest, WhatANameMayNotHoldIsDroppedAsItIsTyped) {
    UsernameInput* name = MakeInput();
    Run(0.1);
    Engine::InputField& field = FieldOf(name);
    const struct {
        std::string typed;
        const char* kept;
    } cases[] = {
        {"A\u202Enna", "Anna"},                     // a right-to-left override
        {"\u2066Ann\u2069 \u200EB", "Ann B"},       // an isolate, a direction mark
        {"Zo\u200B\u200D\uFEFF\u00EB", "Zo\u00EB"}, // zero-width characters
        {std::string("Ann\0\nBob\x01", 9), "AnnBob"},
        {"shit\u200B", "*"}, // what is hidden cannot slip a listed word past the filter
        {"\u200B\u202E\u2060", "Player204913"}, // nothing seen is a blank name
    };
    for (const auto& c : cases) {
        SaveSystem::LoadApp().Username = "Player204913";
        EXPECT_EQ(Typed(field, c.typed), c.kept) << c.typed;
        EXPECT_EQ(SaveSystem::LoadApp().Username, c.kept) << c.typed;
    }
}

TEST_F(PlayerNameTest, BothPlacesJudgeEveryNameAlike) {
    UsernameInput* input = MakeInput();
    ChangeUsernamePopup* popup = MakePopup();
    popup->Open({});
    Run(1);
    for (const char* typed : {"Amara", "pussycat", "bitchshit", "Mierda", "la puta madre", " ", "",
                              "cabrón", "Am\u202Eara", "\u200B"}) {
        SCOPED_TRACE(typed);
        SaveSystem::LoadApp().Username = "Player204913";
        std::string fromPopup = Typed(FieldOf(popup), typed);
        EXPECT_EQ(Typed(FieldOf(input), typed), fromPopup);
    }
}

TEST_F(PlayerNameTest, RenamingHandsTheCheckedNameOnWithoutSavingIt) {
    ChangeUsernamePopup* popup = MakePopup();
    std::vector<std::string> names;
    auto subscription =
        popup->OnUsernameChanged.Subscribe([&](const std::string& n) { names.push_back(n); });
    popup->Open({});
    Run(1);
    EXPECT_EQ(FieldOf(popup).Text(), "Player204913");

    // OK while the field still holds what was typed: the same check and filter first.
    for (const char* typed : {"sluttish", "\t "}) {
        FieldOf(popup).SetText(typed);
        popup->ConfirmName();
        Run(0.3);
        EXPECT_FALSE(popup->GetObject()->ActiveSelf()) << "closed";
        popup->Open({});
        Run(1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"*tish", "Player204913"}));
    EXPECT_EQ(SaveSystem::LoadApp().Username, "Player204913");

    // A name checked when editing ended is not filtered a second time.
    EXPECT_EQ(Typed(FieldOf(popup), "bitchshit"), "bitch*");
    popup->ConfirmName();
    EXPECT_EQ(names.back(), "bitch*");
}
