/*
 * Takes the player from launch to the game scene. Awake counts the session and blanks the screen's
 * parts; Start chains two asynchronous initialisations, the resource store and then localization,
 * and SceneLoad runs only after both. SceneLoad first settles the translation against the
 * language, then shows a quotation and begins loading with activation held back, which the end of
 * the bar's animation releases.
 */
#include "Game/Startup/GameLoader.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/ResourceStore.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/UITweens.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Common/SystemRandom.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/Translation.h"
#include "Game/Startup/QuoteManager.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {

bool Offers(const Engine::Locale& locale, const std::string& translationCode) {
    auto translations = Translation::Of(locale);
    return std::any_of(translations.begin(), translations.end(), [&](const Translation& t) {
        return t.TranslationCode() == translationCode;
    });
}

} // namespace

void GameLoader::Awake() {
    AppSaveData& app = SaveSystem::LoadApp();
    // AppStarter decides on the language popup by this count, so it must be raised before the game
    // scene starts.
    app.SessionCount += 1;
    SaveSystem::Save(app);
    AccessibilityOptions::Apply();
    if (m_parts.verseText)
        m_parts.verseText->SetText("");
    if (m_parts.authorText)
        m_parts.authorText->SetText("");
    // SceneLoad raises the panel's and the logo's alpha only when it has a quotation; otherwise
    // both stay invisible.
    if (m_parts.versePanelFade)
        m_parts.versePanelFade->alpha = 0;
    if (m_parts.logo)
        m_parts.logo->alpha = 0;
    // Scaled to nothing, the bar stays hidden until SceneLoad pops it up.
    if (m_parts.loadingBar)
        m_parts.loadingBar->Transform().localScale = {0, 0};
}

void GameLoader::Start() {
    // The window keeps 60 frames a second, takes the first finger only and keeps the screen
    // awake while the game runs (the window backend's own behaviour on this build).
    Engine::Ref<GameLoader> self(this);
    // Either continuation may run after the loader has been destroyed, so each tests the reference
    // before using it.
    Engine::ResourceStore::Instance().InitializeAsync().ContinueWith([self](const auto&) {
        if (!self)
            return;
        Engine::Localization::Instance().InitializationOperation().ContinueWith(
            [self](const auto&) {
                if (self)
                    self->SceneLoad();
            });
    });
}

void GameLoader::MatchTranslationToLanguage() {
    auto& localization = Engine::Localization::Instance();
    const Engine::Locale* selected = localization.SelectedLocale();
    if (!selected)
        return;
    AppSaveData& app = SaveSystem::LoadApp();
    if (Offers(*selected, app.TranslationCode))
        return;
    // The player's translation belongs to another interface language: switch to it, so that
    // their translation and its progress are not lost.
    for (const auto& locale : localization.Locales())
        if (Offers(locale, app.TranslationCode)) {
            // The first locale in the list that offers the translation wins; the selected one has
            // already been ruled out above.
            localization.SetSelectedLocale(locale.Code());
            return;
        }
    // Here no locale offers the saved code. If the selected language has no translations either,
    // the saved code is left as it is.
    auto translations = Translation::Of(*selected);
    if (translations.empty())
        return;
    app.TranslationCode = translations.front().TranslationCode();
    SaveSystem::Save(app);
}

void GameLoader::SceneLoad() {
    Engine::OwnerScope owner(GetObject()); // continued from a service: the work is the loader's
    // Must come before the locale is read, since it may change the selected language and with it
    // the quotations shown.
    MatchTranslationToLanguage();
    const Engine::Locale* locale = Engine::Localization::Instance().SelectedLocale();
    auto quotes = locale ? QuoteManager::GetQuotes(locale->Code()) : std::nullopt;
    if (quotes && !quotes->empty()) {
        const Quote& quote = (*quotes)[std::size_t(SystemRandom::Next(0, int(quotes->size())))];
        if (m_parts.verseText)
            m_parts.verseText->SetText("\u201C" + quote.Verse + "\u201D");
        if (m_parts.authorText)
            m_parts.authorText->SetText("- " + quote.Author + " -");
        if (m_parts.versePanelFade)
            Engine::TweenAlpha(*m_parts.versePanelFade, 1, 1);
        if (m_parts.logo)
            Engine::TweenAlpha(*m_parts.logo, 1, 1);
    }

    auto load = Engine::SceneManager::Current().LoadSceneAsync(m_parts.gameScene);
    // The scene can load in the background but may not take over until this is set to true.
    // Without a bar no tween would ever do that, so it is released at once.
    load->allowSceneActivation = false;
    if (!m_parts.loadingBar) {
        load->allowSceneActivation = true;
        return;
    }
    Engine::Ref<LoadingBar> bar = m_parts.loadingBar;
    // The bar pops up for 1 second and then fills for k_loadSeconds, 5, which makes the six-second
    // minimum. The fill follows time, not the progress of the load, so a full bar does not prove
    // that loading is done.
    Engine::TweenScale(bar->Transform(), 1, 1)
        .From(0.0f)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([bar, load] {
            Engine::TweenValue(0, 1, k_loadSeconds,
                               [bar](float value) {
                                   // The fill tween does not keep the bar alive, so the reference
                                   // is tested on every step.
                                   if (bar)
                                       bar->SetFill(value);
                               })
                .SetEase(Engine::Ease::InOutCubic)
                .OnComplete([load] { load->allowSceneActivation = true; });
        });
}

} // namespace Halvane::Quillory
