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

#include <functional>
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

enum class WriteOutcome { Written, WriterRefused };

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
    // Replaces the value at path. With a writer hash, the write is guarded: the first guarded
    // write to a path binds the hash to it, and a later one with another hash is refused and
    // changes nothing.
    virtual WriteOutcome Write(const TreePath& path, const TreeJson& value,
                               std::string_view writerHash = {}) = 0;

    virtual bool IsIndexed(const TreePath& path, std::string_view childKey) const = 0;
    // Builds the index (when it is new) and keeps it from then on.
    virtual void DeclareIndex(const TreeIndex& index) = 0;
    // Called (on a thread of the store's) when another process may have changed the tree at or
    // below a path. `following` false says that such changes cannot be followed for now (what
    // was kept from earlier reads must not be trusted); true again once they can. Stores that
    // no other process can change never call it.
    virtual void
    SetExternalChangeHandler(std::function<void(const TreePath& path, bool following)> handler) {
        (void)handler;
    }
};

} // namespace Engine
