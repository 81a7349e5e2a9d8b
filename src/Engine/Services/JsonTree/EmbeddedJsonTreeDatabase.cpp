/*
 * Queues reads, writes and index declarations as pairs of callbacks and runs them in the order
 * posted on one worker thread, the only user of the store. A read or write hands its operation to
 * both callbacks and returns at once; run completes it, while fail reports an error or, given
 * none, a cancellation. Destruction stops the worker and cancels the jobs it had not taken.
 */
#include "Engine/Services/JsonTree/EmbeddedJsonTreeDatabase.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/JsonTree/SqliteJsonTreeStore.h"

namespace Engine {

// The thread starts here and uses the mutex, queue and flag at once, so m_worker must stay the
// last member declared.
EmbeddedJsonTreeDatabase::EmbeddedJsonTreeDatabase(std::filesystem::path file)
    : m_file(std::move(file)), m_worker([this] { Work(); }) {}

EmbeddedJsonTreeDatabase::~EmbeddedJsonTreeDatabase() {
    std::deque<Job> left;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Emptying the queue under the lock gives each job either to the worker or to the loop
        // below, never to both.
        left.swap(m_jobs);
    }
    m_changed.notify_all();
    // A job that is already running finishes first; only then are the waiting ones cancelled.
    m_worker.join();
    for (Job& job : left)
        job.fail(nullptr);
}

void EmbeddedJsonTreeDatabase::Post(Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_one();
}

void EmbeddedJsonTreeDatabase::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // The lock is released by now, so Post does not wait for a slow job.
        try {
            if (!m_store)
                m_store =
                    std::make_unique<SqliteJsonTreeStore>(m_file, std::vector<TreeIndex>{}, true);
            job.run(*m_store);
        } catch (const std::exception& error) {
            job.fail(std::make_exception_ptr(DatabaseError(error.what())));
        }
    }
}

AsyncOperation<DataSnapshot> EmbeddedJsonTreeDatabase::Read(const TreeQuery& query) {
    auto operation = AsyncOperation<DataSnapshot>::Create();
    Post({[operation, query](JsonTreeStore& store) mutable {
              std::string value =
                  query.orderByChild.empty()
                      ? store.Read(query.path)
                      : store.ReadLastByChild(query.path, query.orderByChild, query.limitToLast);
              operation.SetResult(DataSnapshot{std::move(value)});
          },
          [operation](std::exception_ptr error) mutable {
              error ? operation.SetError(error) : operation.SetCanceled();
          }});
    return operation;
}

AsyncOperation<void> EmbeddedJsonTreeDatabase::Write(const TreePath& path, std::string rawJson) {
    auto operation = AsyncOperation<void>::Create();
    Post({[operation, path, rawJson = std::move(rawJson)](JsonTreeStore& store) mutable {
              // Parsing inside the job makes malformed JSON fail the operation through the catch
              // in Work instead of throwing at the caller.
              store.Write(path, TreeJson::parse(rawJson));
              operation.SetResult();
          },
          [operation](std::exception_ptr error) mutable {
              error ? operation.SetError(error) : operation.SetCanceled();
          }});
    return operation;
}

void EmbeddedJsonTreeDatabase::DeclareIndex(const TreePath& path, const std::string& childKey) {
    // No operation is handed out here, so an error can only be logged; a cancellation passes
    // silently.
    Post({[index = TreeIndex{path, childKey}](JsonTreeStore& store) { store.DeclareIndex(index); },
          [](std::exception_ptr error) {
              if (error)
                  Log::Exception(error);
          }});
}

} // namespace Engine
