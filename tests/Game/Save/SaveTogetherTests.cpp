/*
 * Proves that SaveTogether sets the entries of both records first and commits once at the end. A
 * recording store replaces the real one: it notes writes and commits in a list owned by the test,
 * and keeps the values in a map so that the records can be read back.
 */
#include "Game/Save/SaveSystem.h"

#include "Engine/Services/PreferenceStore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

// A store in memory that writes down what it is asked to do.
class RecordingStore : public Engine::PreferenceStore {
public:
    // Keeps a reference, so the list must outlive the store; the test resets the store before its
    // local list goes away.
    explicit RecordingStore(std::vector<std::string>& calls) : m_calls(calls) {}
    bool HasKey(std::string_view key) const override { return m_values.contains(std::string(key)); }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto found = m_values.find(std::string(key));
        return found != m_values.end() ? found->second : std::string(fallback);
    }
    int GetInt(std::string_view, int fallback) const override { return fallback; }
    void SetString(std::string_view key, std::string_view value) override {
        m_values[std::string(key)] = value;
        m_calls.push_back("set " + std::string(key));
    }
    void SetInt(std::string_view, int) override {}
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    bool Save() override {
        m_calls.push_back("save");
        return true;
    }

private:
    std::vector<std::string>& m_calls;
    std::map<std::string, std::string> m_values;
};

} // namespace

TEST(SaveTogetherTests, WritesEveryRecordAndCommitsThemInOneSave) {
    std::vector<std::string> calls;
    Engine::PreferenceStore::Install(std::make_unique<RecordingStore>(calls));
    SaveSystem::UnloadApp();
    AppSaveData& app = SaveSystem::LoadApp();
    app.Score = 12;
    GameProgressSaveData progress = SaveSystem::LoadGameProgress("en-kjv", "love");
    progress.SolvedCount = 3;

    SaveSystem::SaveTogether(app, progress);

    // An extra write, or a commit between the two, would change this list.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "set " + SaveIO::EntryName("app_data"),
                         "set " + SaveIO::EntryName("game_progress+en-kjv+love"), "save"}));
    // Without this, the 12 would come from the object in memory instead of the store.
    SaveSystem::UnloadApp();
    EXPECT_EQ(SaveSystem::LoadApp().Score, 12);
    EXPECT_EQ(SaveSystem::LoadGameProgress("en-kjv", "love").SolvedCount, 3);
    SaveSystem::UnloadApp();
    Engine::PreferenceStore::Reset();
}
