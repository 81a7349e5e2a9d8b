#pragma once
// Reads and writes one save record in the preference store. The entry is named by the 128-bit
// hash of the record's logical key and holds Base64 text of the AES-sealed JSON of the record.
// Nothing here throws: a record that cannot be read is none, one that cannot be sealed is not
// written (the cipher and JSON helpers log why).
#include "Game/Save/SaveDataBase.h"
#include "Tessivar/Utils/JsonExtensions.h"

#include <optional>
#include <string>
#include <string_view>

namespace Halvane::Quillory {

class SaveIO {
public:
    // The record stored under key, with SaveFileID set to key; none when there is none or it
    // cannot be read.
    template <class T> static std::optional<T> Load(const std::string& key) {
        auto json = ReadSealed(key);
        T record;
        if (!json || !Tessivar::Utils::JsonExtensions::TryParseJson(*json, record))
            return std::nullopt;
        record.SaveFileID = key;
        return record;
    }

    // Writes the record under its SaveFileID and, unless told not to, flushes the store to disk
    // at once (a caller writing several records flushes once after the last).
    template <class T> static void Save(const T& objectToSave, bool flush = true) {
        std::string json;
        if (Tessivar::Utils::JsonExtensions::TryToJson(objectToSave, json))
            WriteSealed(objectToSave.SaveFileID, json, flush);
    }

    // The preference entry that holds the record with this logical key.
    static std::string EntryName(std::string_view key);

private:
    static std::optional<std::string> ReadSealed(std::string_view key);
    static void WriteSealed(std::string_view key, std::string_view json, bool flush);
};

} // namespace Halvane::Quillory
