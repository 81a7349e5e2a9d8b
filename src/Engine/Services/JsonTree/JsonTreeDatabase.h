#pragma once
// The cloud JSON-tree database as the game sees it: one-time reads of a path or of an ordered,
// limited query as raw JSON, and writes that replace a path's value with raw JSON. Operations
// run off the main thread and their continuations run on it.
//
// The default is the server that the setting QUILLORY_SERVER names (an http or https URL, see
// HttpJsonTreeDatabase); without it, the embedded database in the persistent data folder.
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Services/JsonTree/TreePath.h"
#include "Engine/Services/Service.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

class DatabaseReference;

// What a read selects: the value at a path, or its last `limitToLast` children in the order of
// the number under their child key `orderByChild`.
struct TreeQuery {
    TreePath path;
    std::string orderByChild; // empty: the plain value
    int limitToLast = 0;
};

// The answer of a read. A path without a value reads as JSON null, which does not exist.
struct DataSnapshot {
    std::string rawJson = "null";
    bool Exists() const { return rawJson != "null"; }
    const std::string& GetRawJsonValue() const { return rawJson; }
};

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonTreeDatabase : public Service<JsonTreeDatabase> {
public:
    // The setting that names a database server.
    static constexpr const char* k_serverSetting = "QUILLORY_SERVER";
    // The embedded database's file in the persistent data folder.
    static constexpr const char* k_embeddedFileName = "database.sqlite";

    virtual ~JsonTreeDatabase() = default;
    static std::unique_ptr<JsonTreeDatabase> CreateDefault();
    // Fails with DatabaseError (or the transport's error) when the value cannot be read.
    virtual AsyncOperation<DataSnapshot> Read(const TreeQuery& query) = 0;
    virtual AsyncOperation<void> Write(const TreePath& path, std::string rawJson) = 0;
    // Says that the children of path will be read in the order of childKey. The embedded
    // database builds and keeps that index; a server indexes what its operator configured.
    virtual void DeclareIndex(const TreePath& path, const std::string& childKey) = 0;

    // The root of the tree of the installed database.
    static DatabaseReference RootReference();
};

} // namespace Engine
