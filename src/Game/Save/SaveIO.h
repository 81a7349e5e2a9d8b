#pragma once
// Reads and writes one save record in the preference store. The entry is named by the 128-bit
// hash of the record's logical key and holds Base64 text of the AES-sealed JSON of the record.
// Nothing here throws: a record that cannot be read is none, one that cannot be sealed is not
// written (the cipher and JSON helpers log why).
//
// A stored value that cannot be read is not simply lost: the read keeps it under the entry
// UnreadableEntryName(key) (the newest such value), and takes the record from the newest of the
// store's last good copies that holds a readable one, writing it back at once (the store's
// status then says a save was restored). Without such a copy the record is none.
#include "Game/Save/SaveDataBase.h"
#include "Tessivar/Utils/JsonExtensions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Halvane::Quillory {

class SaveIO {
public:
    // The record stored under key, with SaveFileID set to key; none when there is none or
    // neither it nor a last good copy of it can be read.
    template <class T> static std::optional<T> Load(const std::string& key) {
        std::optional<T> record;
        const bool read = ReadEntry(key, [&record](std::string_view json) {
            T candidate;
            if (!Tessivar::Utils::JsonExtensions::TryParseJson(json, candidate))
                return false;
            record = std::move(candidate);
            return true;
        });
        if (!read)
            return std::nullopt;
        record->SaveFileID = key;
        return record;
    }

    // Writes the record under its SaveFileID and, unless told not to, flushes the store to disk
    // at once (a caller writing several records flushes once after the last). False when
    // nothing was written or the store could not make it durable (the cause is logged).
    template <class T> static bool Save(const T& objectToSave, bool flush = true) {
        std::string json;
        return Tessivar::Utils::JsonExtensions::TryToJson(objectToSave, json) &&
               WriteSealed(objectToSave.SaveFileID, json, flush);
    }

    // The preference entry that holds the record with this logical key.
    static std::string EntryName(std::string_view key);
    // The entry that keeps the last value of that record which could not be read.
    static std::string UnreadableEntryName(std::string_view key);

private:
    // Hands accept the JSON of the stored record and, when it does not take that, of each last
    // good copy of the record, the newest first; true once accept took one.
    static bool ReadEntry(std::string_view key,
                          const std::function<bool(std::string_view)>& accept);
    static std::optional<std::string> OpenSealed(std::string_view value);
    static bool WriteSealed(std::string_view key, std::string_view json, bool flush);
};

} // namespace Halvane::Quillory
