#pragma once
// A persistent map from text keys to text or integer values. A value set is seen by every later
// read at once; Save() makes all changes so far durable, together: after a crash the store holds
// the values of the last completed Save(), never part of one.
#include "Engine/Services/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class PreferenceStore : public Service<PreferenceStore> {
public:
    virtual ~PreferenceStore() = default;
    static std::unique_ptr<PreferenceStore> CreateDefault();

    virtual bool HasKey(std::string_view key) const = 0;
    // The value under key, or fallback when there is none or it holds the other kind.
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes every change durably; false (and an error in the log) when that failed, in which
    // case the changes stay pending for the next Save().
    virtual bool Save() = 0;
};

} // namespace Engine
