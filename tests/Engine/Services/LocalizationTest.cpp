/*
 * Loads languages from JSON assets and follows a text from its table to the screen. The shared
 * Localization instance becomes ready some frames after its first use, picks a language from the
 * kept choice or else the system's, and announces changes; LocalizedText components listen and
 * pass the filled-in text to a label and to listeners. Environment and assets must therefore be in
 * place before a test first asks for the instance.
 */
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/Services/Localization/LocalizedText.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/PreferenceStore.h"
#include "Engine/Services/ResourceStore.h"
#include "Engine/UI/Label.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::Locale;
using Engine::Localization;
using Engine::LocalizedString;
using Engine::LocalizedText;

// Each test starts with three languages: a full English one, a Spanish one with gaps and a French
// one that cannot be parsed.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // LANGUAGE could name a language ahead of LANG, so it is removed. C.UTF-8 names none,
        // which leaves English as the starting language.
        folder.Environment().Set("LANGUAGE", std::nullopt);
        folder.Environment().Set("LANG", "C.UTF-8");
        // The order here is the order of the locales, which the tests address by index.
        folder.WriteAsset("Localization/Languages.json", R"({"languages": [
            {"code": "en", "nativeName": "English"},
            {"code": "es", "nativeName": "Español"},
            {"code": "fr", "nativeName": "Français"}]})");
        folder.WriteAsset("Localization/en.json", R"({
            "metadata": {
                "Translation": [
                    {"translationCode": "en-kjv", "nativeName": "King James Version"},
                    {"translationCode": "en-web", "nativeName": "World English Bible"}],
                "Alphabet": [{"mainAlphabet": "AEIOUTNSRH", "secondAlphabet": "QXZJ"}]},
            "tables": {
                "UI": {"score": "Score: {score}", "coins": "+{amount} coins"},
                "Categories": {"abc": "Beginnings"}}})");
        // Spanish has neither an Alphabet record nor a Categories table; the checks for missing
        // data depend on that.
        folder.WriteAsset("Localization/es.json", R"({
            "metadata": {"Translation": [{"translationCode": "es-rv", "nativeName": "Reina Valera"}]},
            "tables": {"UI": {"score": "Puntos: {score}"}}})");
        folder.WriteAsset("Localization/fr.json", "{ not json");
    }
    // Steps frames until the default localisation is ready.
    Localization& Ready() {
        // The first call creates the instance, so a test that changes LANG has to do so before
        // calling this.
        Localization& localization = Localization::Instance();
        for (int frame = 0; frame < 3 && !localization.IsReady(); ++frame)
            runtime.Step(0.016);
        EXPECT_TRUE(localization.IsReady());
        return localization;
    }

    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
};

TEST_F(LocalizationTest, ReadsLanguagesRecordsAndTablesFromTheAssets) {
    Engine::LogCapture log;
    auto locales = Localization::ReadLocales(Engine::ResourceStore::Instance());
    ASSERT_EQ(locales.size(), 3u);
    EXPECT_EQ(locales[0].Code(), "en");
    EXPECT_EQ(locales[1].NativeName(), "Español");
    EXPECT_EQ(locales[2].Code(), "fr") << "a language whose file is broken is still offered";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Localization/fr"), 1);

    const auto& translations = locales[0].Metadata("Translation");
    ASSERT_EQ(translations.size(), 2u);
    EXPECT_EQ(translations[1].Field("translationCode"), "en-web");
    EXPECT_EQ(translations[1].Field("nativeName"), "World English Bible");
    // Each kind of absence has its own answer: an unknown field is empty text, an unknown kind of
    // record an empty list, and an unknown table a null pointer.
    EXPECT_EQ(translations[1].Field("missing"), "");
    ASSERT_EQ(locales[0].Metadata("Alphabet").size(), 1u);
    EXPECT_EQ(locales[0].Metadata("Alphabet")[0].Field("secondAlphabet"), "QXZJ");
    EXPECT_TRUE(locales[1].Metadata("Alphabet").empty());
    // Must stop the test on failure, since the next line dereferences the result.
    ASSERT_TRUE(locales[0].FindString("Categories", "abc"));
    EXPECT_EQ(*locales[0].FindString("Categories", "abc"), "Beginnings");
    EXPECT_EQ(locales[1].FindString("Categories", "abc"), nullptr);
}

TEST_F(LocalizationTest, BecomesReadyOnALaterFrame) {
    Localization& localization = Localization::Instance();
    std::vector<std::string> changes;
    // Added before the first frame; a listener added once the instance is ready would miss the
    // first selection.
    localization.SelectedLocaleChanged.Add([&](const Locale& l) { changes.push_back(l.Code()); });
    // -1 means the continuation has not run. The check for more than 0 below thus also shows that
    // it ran at all.
    long long completedInFrame = -1;
    localization.InitializationOperation().ContinueWith(
        [&](const Engine::AsyncOperation<>&) { completedInFrame = Engine::Time::frameCount; });

    EXPECT_FALSE(localization.IsReady());
    EXPECT_EQ(localization.SelectedLocale(), nullptr);
    EXPECT_TRUE(localization.Locales().empty());
    // Steps three frames even if fewer would do, so that a second announcement would show up in
    // changes.
    for (int frame = 0; frame < 3; ++frame)
        runtime.Step(0.016);
    EXPECT_TRUE(localization.IsReady());
    EXPECT_EQ(localization.Locales().size(), 3u);
    EXPECT_GT(completedInFrame, 0);
    EXPECT_EQ(changes, std::vector<std::string>{"en"}) << "the first selection is announced";
}

TEST_F(LocalizationTest, SelectionIsKeptAcrossRunsAndAnnouncedOncePerChange) {
    Localization& localization = Ready();
    EXPECT_EQ(localization.SelectedLocale()->Code(), "en");
    int changes = 0;
    localization.SelectedLocaleChanged.Add([&](const Locale&) { ++changes; });
    // Of the three calls only the first counts: the second names the language already selected,
    // and xx is not among the languages, so the selection stays at es.
    localization.SetSelectedLocale("es");
    localization.SetSelectedLocale("es");
    Engine::LogCapture log;
    localization.SetSelectedLocale("xx");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization.SelectedLocale()->Code(), "es");

    // A new run: the stores are opened afresh.
    Localization::Reset();
    // The preferences are reopened too, so the choice has to come back from the file and not from
    // a store still in memory. The old localization reference is not used after the reset; Ready
    // fetches the new instance.
    Engine::PreferenceStore::Reset();
    EXPECT_EQ(Ready().SelectedLocale()->Code(), "es");
}

TEST_F(LocalizationTest, WithoutAKeptChoiceTheSystemLanguageIsTaken) {
    // There is no entry for Mexican Spanish, so the region and the encoding are passed over and es
    // is matched.
    folder.Environment().Set("LANG", "es_MX.UTF-8");
    EXPECT_EQ(Ready().SelectedLocale()->Code(), "es");
}

TEST_F(LocalizationTest, MissingTextsShowTheirKeyAndWarn) {
    Localization& localization = Ready();
    Engine::LogCapture log;
    EXPECT_EQ(localization.GetString("Categories", "abc"), "Beginnings");
    EXPECT_EQ(localization.GetString("Categories", "zzz"), "zzz");
    // An unknown table also gives back the key, even though another table does have a text for
    // abc.
    EXPECT_EQ(localization.GetString("Nope", "abc"), "abc");
    // The warning names what was missing: the key in one case, the table in the other.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "zzz"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Nope"), 1);
}

TEST(LocalizedStringTest, FillsInItsVariables) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const LocalizedString::Variables variables{{"score", 120}, {"amount", -3}};
    // An unknown name keeps its braces, as does a brace that is never closed. In {{score}} the
    // inner pair is the variable, so the outer braces stay around 120. The second case joins -3,
    // 120 and -3 with nothing between them.
    const Case cases[] = {
        {"Score: {score}", "Score: 120"},
        {"{amount}{score}{amount}", "-3120-3"},
        {"{coins} and {score}", "{coins} and 120"},
        {"{{score}}", "{120}"},
        {"{score", "{score"},
        {"} {", "} {"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizedString::Format(c.text, variables), c.expected) << c.text;
}

TEST_F(LocalizationTest, LocalizedTextFollowsLanguageAndVariables) {
    auto* text = Engine::Object::Create("Score")->AddComponent<LocalizedText>();
    std::vector<std::string> shown;
    text->OnUpdateString.Add([&](const std::string& s) { shown.push_back(s); });
    LocalizedString score("UI", "score");
    score.SetVariable("score", 5);
    // Set before any frame has run, so the text is held back and first shown when the languages
    // arrive.
    text->SetString(score);
    EXPECT_TRUE(shown.empty()) << "nothing to show before the languages are ready";

    Localization& localization = Ready();
    text->SetVariable("score", 6);
    localization.SetSelectedLocale("es");
    // While disabled the component shows nothing, neither for the new variable nor for the new
    // language. Enabling it catches up with a single update that holds both, Score: 7.
    text->SetEnabled(false);
    text->SetVariable("score", 7);
    localization.SetSelectedLocale("en");
    text->SetEnabled(true);
    // One entry for becoming ready, one for the variable, one for Spanish and one for enabling
    // again.
    EXPECT_EQ(shown, (std::vector<std::string>{"Score: 5", "Score: 6", "Puntos: 6", "Score: 7"}));
}

TEST_F(LocalizationTest, LocalizedTextKeepsTheLabelOnItsObjectCurrent) {
    Engine::Object* lock = Engine::Object::Create("Lock");
    auto* text = lock->AddComponent<LocalizedText>();
    auto* label = lock->AddComponent<Engine::Label>(); // added after: found when the text changes
    LocalizedString score("UI", "score");
    score.SetVariable("score", 5);
    text->SetString(score);

    Localization& localization = Ready();
    EXPECT_EQ(label->Text(), "Score: 5");
    text->SetVariable("score", 6);
    EXPECT_EQ(label->Text(), "Score: 6");
    localization.SetSelectedLocale("es");
    // After a change of language the label is checked a frame later, while a changed variable must
    // show at once.
    runtime.Step(0.016);
    EXPECT_EQ(label->Text(), "Puntos: 6");

    // Listeners come after the label, so one can still show a text of its own.
    text->OnUpdateString.Add([label](const std::string& s) { label->SetText("[" + s + "]"); });
    // The label receives Puntos: 7 first and the listener then puts brackets around it; in the
    // opposite order the brackets would be overwritten.
    text->SetVariable("score", 7);
    EXPECT_EQ(label->Text(), "[Puntos: 7]");
}

} // namespace
