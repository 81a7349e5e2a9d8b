#pragma once
// A data folder for the preference store's tests, with ways to write a player's store and to
// damage its files where the values lie.
#include "Engine/Core/Log.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Support/ServiceTestFolder.h"
#include "Support/StoreFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace PreferenceTests {

using Engine::SqlitePreferenceStore;

using TestSupport::StoreFile::k_pageSize;

class PreferenceStoreTest : public ::testing::Test {
public:
    ServiceTests::ServiceTestFolder folder;
    Engine::LogCapture log;
    std::filesystem::path File() const { return folder.Root() / "preferences.sqlite"; }
    std::filesystem::path Beside(const std::string& suffix) const {
        return folder.Root() / ("preferences.sqlite" + suffix);
    }
    std::filesystem::path Copy(int generation) const {
        return SqlitePreferenceStore::LastGoodCopy(File(), generation);
    }

    // What a player's store holds: the records that matter and a few dozen others, each value
    // marked with its key so that the page holding it can be found in the file.
    static std::string MarkedValue(const std::string& key, std::size_t size) {
        std::string value = "<" + key + ">";
        return value + std::string(size - value.size(), char('a' + key.size() % 26));
    }
    static std::vector<std::string> FillerKeys(int count) {
        std::vector<std::string> keys;
        for (int i = 0; i < count; ++i)
            keys.push_back("other" + std::to_string(i));
        return keys;
    }
    void WriteStore(const std::vector<std::string>& keys, std::size_t size) {
        SqlitePreferenceStore store(File());
        for (const std::string& key : keys)
            store.SetString(key, MarkedValue(key, size));
        ASSERT_TRUE(store.Save());
    }
    static std::string Bytes(const std::filesystem::path& file) {
        return TestSupport::StoreFile::Bytes(file);
    }
    std::string FileBytes() const { return Bytes(File()); }
    // Page number (from 1) of the page where the value of key starts.
    static std::size_t PageHolding(const std::string& key, const std::filesystem::path& file) {
        const std::size_t page = TestSupport::StoreFile::PageHolding(file, "<" + key + ">");
        EXPECT_NE(page, 0u) << key;
        return page;
    }
    std::size_t PageHolding(const std::string& key) const { return PageHolding(key, File()); }
    // The keys whose values lie, wholly or in part, in the page.
    static std::set<std::string> KeysOnPage(std::size_t page, const std::vector<std::string>& keys,
                                            std::size_t size, const std::filesystem::path& file) {
        const std::string bytes = Bytes(file);
        std::set<std::string> found;
        for (const std::string& key : keys) {
            std::size_t at = bytes.find("<" + key + ">");
            if (at != std::string::npos && at < page * k_pageSize &&
                at + size > (page - 1) * k_pageSize)
                found.insert(key);
        }
        return found;
    }
    std::set<std::string> KeysOnPage(std::size_t page, const std::vector<std::string>& keys,
                                     std::size_t size) const {
        return KeysOnPage(page, keys, size, File());
    }
    void MakeDatabase(const char* sql) const {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }
    static void PatchBytes(const std::filesystem::path& file, std::size_t offset,
                           const std::string& bytes) {
        TestSupport::StoreFile::PatchBytes(file, offset, bytes);
    }
    void PatchByte(std::size_t offset, char byte) const {
        PatchBytes(File(), offset, std::string(1, byte));
    }
    static void OverwritePage(const std::filesystem::path& file, std::size_t page, char byte) {
        TestSupport::StoreFile::OverwritePage(file, page, byte);
    }
    void OverwritePage(std::size_t page, char byte) const { OverwritePage(File(), page, byte); }
};

} // namespace PreferenceTests
