#pragma once
// The JSON-tree database in a local SQLite file, on the same storage as the server. Its
// operations run one after the other on a worker thread; the file is opened by the first one
// (an open that fails fails that operation, and the next one tries again). Operations still
// queued when the database is destroyed are cancelled.
#include "Engine/Services/JsonTree/JsonTreeDatabase.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

class JsonTreeStore;

class EmbeddedJsonTreeDatabase : public JsonTreeDatabase {
public:
    explicit EmbeddedJsonTreeDatabase(std::filesystem::path file);
    ~EmbeddedJsonTreeDatabase() override;
    EmbeddedJsonTreeDatabase(const EmbeddedJsonTreeDatabase&) = delete;
    EmbeddedJsonTreeDatabase& operator=(const EmbeddedJsonTreeDatabase&) = delete;

    AsyncOperation<DataSnapshot> Read(const TreeQuery& query) override;
    AsyncOperation<void> Write(const TreePath& path, std::string rawJson) override;
    void DeclareIndex(const TreePath& path, const std::string& childKey) override;

private:
    struct Job {
        std::function<void(JsonTreeStore&)> run;
        std::function<void(std::exception_ptr)> fail; // also called with none to cancel
    };
    void Post(Job job);
    void Work();

    std::filesystem::path m_file;
    std::unique_ptr<JsonTreeStore> m_store; // worker thread only
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;  // guarded by m_mutex
    bool m_stopping = false; // guarded by m_mutex
    std::thread m_worker;
};

} // namespace Engine
