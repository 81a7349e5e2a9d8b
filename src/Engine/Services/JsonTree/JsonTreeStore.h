#pragma once
// The storage of a JSON tree, shared by the game's embedded database and the server. Values are
// kept per leaf, so a write replaces exactly the subtree at its path; children can be read in the
// order of a numeric child key where an index is declared for it (and only there: an ordering
// without an index would read every child). Every operation may be called from any thread;
// Write() returns once the change is durable.
//
// Arrays are stored as objects keyed "0", "1", ... and read back as such objects; nulls and
// empty objects are not stored (writing null deletes).
#include "Engine/Services/JsonTree/TreePath.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

using TreeJson = nlohmann::ordered_json;

// Children of `parent` kept ordered by the number under their child key `childKey`.
struct TreeIndex {
    TreePath parent;
    std::string childKey;
};

// The value as the tree keeps it and reads it back: arrays as objects keyed "0", "1", ...,
// without nulls and empty objects (null when nothing of it is kept).
TreeJson StoredForm(const TreeJson& value);

// A request the storage refuses, as opposed to a storage failure (SqlError).
class JsonTreeError : public std::runtime_error {
public:
    enum class Kind { NotIndexed, TooLarge, BadValue };
    JsonTreeError(Kind kind, const std::string& message)
        : std::runtime_error(message), m_kind(kind) {}
    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
};

enum class WriteOutcome { Written, Refused };

class SqlSession;

// What a write must meet beyond the tree's own rules, checked inside the write's transaction
// before the tree changes. A guard may keep tables of its own there (made with
// JsonTreeStore::Maintain); what it changes in them commits with the write.
class WriteGuard {
public:
    virtual ~WriteGuard() = default;
    // Names of what the guard's tables hold for this write, beside its path: writes that share
    // a name never commit side by side, in this process or another.
    virtual std::vector<std::string> LockNames() const = 0;
    // True to let the write go on; false refuses it, and then the guard has changed nothing
    // either.
    virtual bool Admit(SqlSession& session, const TreePath& path, const TreeJson& value) = 0;
    // Once the tree holds the write, in the same transaction.
    virtual void Written(SqlSession& session, const TreePath& path, const TreeJson& value) = 0;
};

// Called once a write is durable or refused (failure empty), or when it failed; it must not
// throw.
using WriteDone = std::function<void(std::exception_ptr failure, WriteOutcome outcome)>;

class JsonTreeStore {
public:
    // More leaves than this in one answer are refused (TooLarge) rather than read.
    static constexpr std::size_t k_maxLeavesRead = 20000;

    virtual ~JsonTreeStore() = default;

    // The value at path as JSON text; "null" when there is none.
    virtual std::string Read(const TreePath& path) = 0;
    // The `limit` children of path with the highest numbers under childKey (ties: the greater
    // key), as a JSON object keyed by child key, lowest first; children without a number there
    // are left out. NotIndexed when no index is declared for path and childKey.
    virtual std::string ReadLastByChild(const TreePath& path, std::string_view childKey,
                                        int limit) = 0;
    // Replaces the value at path once the guard (when there is one) admits it, and calls done
    // on a thread of the store: once the change is durable, or refused, or failed. Writes to
    // one path are done in the order they came. Throws BadValue at once when the value cannot
    // be stored there.
    virtual void WriteAsync(TreePath path, TreeJson value, std::shared_ptr<WriteGuard> guard,
                            WriteDone done) = 0;
    // The same, waiting for it; throws what failed.
    WriteOutcome Write(const TreePath& path, const TreeJson& value,
                       std::shared_ptr<WriteGuard> guard = nullptr);
    // Runs work in a write transaction of its own, for tables kept beside the tree; waits for
    // its commit and throws what failed.
    virtual void Maintain(const std::function<void(SqlSession&)>& work) = 0;

    virtual bool IsIndexed(const TreePath& path, std::string_view childKey) const = 0;
    // Builds the index (when it is new) and keeps it from then on.
    virtual void DeclareIndex(const TreeIndex& index) = 0;
    // Called (on a thread of the store's) when another process changed the tree at or below
    // a path, with the value written there when the store knows it. `following` false says
    // that such changes cannot be followed for now (what was kept from earlier reads must not
    // be trusted); true again once they can. Stores that no other process can change never
    // call it.
    virtual void SetExternalChangeHandler(
        std::function<void(const TreePath& path, const TreeJson* value, bool following)> handler) {
        (void)handler;
    }
};

} // namespace Engine
