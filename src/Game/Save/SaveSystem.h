#pragma once
// The save records as the rest of the game uses them: read with LoadApp or LoadGameProgress,
// change fields on the returned object, then Save it. The app record is one object shared by
// the whole run, so a change is seen everywhere at once (and lost at exit unless saved).
#include "Engine/Services/PreferenceStore.h"
#include "Game/Save/AppSaveData.h"
#include "Game/Save/GameProgressSaveData.h"
#include "Game/Save/SaveIO.h"

#include <memory>
#include <string>

namespace Halvane::Quillory {

class SaveSystem {
public:
    static constexpr const char* k_appData = "app_data";
    static constexpr const char* k_gameProgress = "game_progress";

    // The shared app record: loaded (or made new, not yet written) by the first call.
    static AppSaveData& LoadApp();
    // A fresh copy of one category's progress on every call; a new record when none is stored.
    // Its translation and category are those asked for, whatever the stored record says.
    static GameProgressSaveData LoadGameProgress(const std::string& translationCode,
                                                 const std::string& categoryId);
    // False when the record could not be written durably (the cause is logged).
    template <class T> static bool Save(const T& data) { return SaveIO::Save(data); }
    // Writes every record and makes them durable together, in one commit of the store: a stop
    // leaves all of them or none. False as Save is.
    template <class... T> static bool SaveTogether(const T&... records) {
        const bool written = (SaveIO::Save(records, false) & ...);
        return Engine::PreferenceStore::Instance().Save() && written;
    }

    // "game_progress+" + translation code + "+" + category id
    static std::string GameProgressKey(const std::string& translationCode,
                                       const std::string& categoryId);
    // Drops the shared app record, as at the start of a run: the next LoadApp reads the store.
    static void UnloadApp();

private:
    static inline std::unique_ptr<AppSaveData> s_app;
};

} // namespace Halvane::Quillory
