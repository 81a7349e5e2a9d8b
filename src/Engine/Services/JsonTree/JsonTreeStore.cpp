/*
 * Reduces a value to the shape in which the tree keeps it, and gives every store a blocking write
 * built on its own asynchronous one.
 */
#include "Engine/Services/JsonTree/JsonTreeStore.h"

#include <future>

namespace Engine {

TreeJson StoredForm(const TreeJson& value) {
    if (!value.is_object() && !value.is_array())
        return value;
    TreeJson object = TreeJson::object();
    auto keep = [&](const std::string& key, const TreeJson& child) {
        TreeJson stored = StoredForm(child);
        if (!stored.is_null())
            object[key] = std::move(stored);
    };
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i)
            keep(std::to_string(i), value[i]);
    else
        for (const auto& [key, child] : value.items())
            keep(key, child);
    // Emptiness is judged after the children were reduced: {"a": {"b": null}} loses b, then a, and
    // ends as null.
    return object.empty() ? TreeJson() : object;
}

WriteOutcome JsonTreeStore::Write(const TreePath& path, const TreeJson& value,
                                  std::shared_ptr<WriteGuard> guard) {
    // The callback refers to this local promise, so get() must block until done has run. A
    // BadValue thrown by WriteAsync reaches the caller directly.
    std::promise<WriteOutcome> outcome;
    std::future<WriteOutcome> arrived = outcome.get_future();
    WriteAsync(path, value, std::move(guard),
               [&outcome](std::exception_ptr failure, WriteOutcome written) {
                   failure ? outcome.set_exception(failure) : outcome.set_value(written);
               });
    return arrived.get();
}

} // namespace Engine
