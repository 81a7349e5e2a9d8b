#pragma once
// The interface languages and their texts. The default instance reads the languages from the
// resource store on a later frame (the files are described in docs/LOCALIZATION.md); until then
// it is not ready: there are no languages and texts show their keys.
//
// The selected language is kept in the preference store, so it survives restarts. When ready,
// the selection is the kept language, else the system's language, else the first language.
// SelectedLocaleChanged is raised when the selection changes, the first selection on becoming
// ready included.
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/Locale.h"
#include "Engine/Services/Service.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ResourceStore;

class Localization : public Service<Localization>, public Referenceable {
public:
    static constexpr const char* k_selectedLocaleKey = "selected-locale";
    static constexpr const char* k_folder = "Localization";

    static std::unique_ptr<Localization> CreateDefault();

    // Starts reading the resource store; ready on a later frame (needs the running engine).
    Localization();
    // Ready at once with these languages.
    explicit Localization(std::vector<Locale> locales);

    // Completes on a later frame than the one that started the reading.
    AsyncOperation<> InitializationOperation() const { return m_initialization; }
    bool IsReady() const { return m_ready; }

    const std::vector<Locale>& Locales() const { return m_locales; }
    const Locale* FindLocale(std::string_view code) const;
    // None until ready (or when there are no languages).
    const Locale* SelectedLocale() const;
    // Selects the language with that code and keeps the choice; an unknown code is ignored.
    void SetSelectedLocale(std::string_view code);
    Event<const Locale&> SelectedLocaleChanged;

    // The entry of a table in the selected language; the key, with a warning in the log, when
    // it is missing.
    std::string GetString(std::string_view table, std::string_view key) const;

    // The languages described by the store's files; what cannot be read is left out, with an
    // error in the log.
    static std::vector<Locale> ReadLocales(const ResourceStore& store);

private:
    void Become(std::vector<Locale> locales);

    std::vector<Locale> m_locales;
    int m_selected = -1;
    bool m_ready = false;
    AsyncOperation<> m_initialization = AsyncOperation<>::Create();
};

} // namespace Engine
