#pragma once
// A persistent map from text keys to text or integer values. A value set is seen by every later
// read at once; Save() makes all changes so far durable, together: after a crash the store holds
// the values of the last completed Save(), never part of one.
//
// What the player may need to be told is the store's Status(): changes that cannot reach lasting
// storage for now (and why), and stored values that were lost or damaged and were taken from a
// last good copy. Every platform reports through it, in the same terms.
#include "Engine/Core/Event.h"
#include "Engine/Services/Service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What keeps changes from lasting storage.
enum class PreferenceProblem {
    None,
    ReadOnly,    // the storage may not be written (read-only folder or file system, no permission)
    Full,        // no space left (a full disk, a used-up quota)
    Unavailable, // any other cause
};

struct PreferenceStatus {
    // While there is a problem, changes are kept in memory and every later Save() tries again.
    PreferenceProblem problem = PreferenceProblem::None;
    // The system's own words for the cause, e.g. "No space left on device"; empty with None.
    std::string cause;
    // Stored values were lost or damaged and were taken, wholly or in part, from a last good
    // copy: when the store opened, or through LastGoodString.
    bool restored = false;

    bool operator==(const PreferenceStatus&) const = default;
};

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
    // Writes every change durably; false when that failed (the cause is in the log and in
    // Status()), in which case the changes stay pending for the next Save().
    virtual bool Save() = 0;

    // For a value whose reader finds it damaged: the newest text value kept under key in one of
    // the store's last good copies (the newest copy first) that isReadable accepts; none when no
    // copy holds one. A value found marks the status restored; the caller sets it and saves. A
    // store that keeps no copies answers none.
    virtual std::optional<std::string>
    LastGoodString(std::string_view key, const std::function<bool(std::string_view)>& isReadable);

    const PreferenceStatus& Status() const { return m_status; }
    // Raised on the main thread each time Status() changes.
    Event<const PreferenceStatus&> OnStatusChanged;

protected:
    void SetStatus(PreferenceStatus status);

private:
    PreferenceStatus m_status;
};

} // namespace Engine
