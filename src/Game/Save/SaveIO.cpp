/*
 * Turns a record's JSON into a sealed text entry and back: writing encrypts and then encodes, and
 * reading undoes the two in reverse order. ReadEntry picks which stored value is used, while the
 * caller's accept callback judges the JSON, so a value that decrypts but does not parse is handled
 * like a damaged one.
 */
#include "Game/Save/SaveIO.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Hash128.h"
#include "Engine/Services/PreferenceStore.h"
#include "Game/Save/Base64.h"
#include "Tessivar/Utils/MyEncryption.h"

namespace Halvane::Quillory {

using Tessivar::Utils::MyEncryption;

std::string SaveIO::EntryName(std::string_view key) {
    return Engine::Hash128::Compute(key).ToString();
}

std::string SaveIO::UnreadableEntryName(std::string_view key) {
    return EntryName(key) + ".unreadable";
}

bool SaveIO::ReadEntry(std::string_view key, const std::function<bool(std::string_view)>& accept) {
    auto& store = Engine::PreferenceStore::Instance();
    const std::string entry = EntryName(key);
    if (!store.HasKey(entry))
        return false;
    // One test judges both the live entry and its older copies, and accept runs inside it, so the
    // caller's record is already filled once the test passes.
    auto reads = [&accept](std::string_view value) {
        const auto json = OpenSealed(value);
        return json && accept(*json);
    };
    const std::string stored = store.GetString(entry);
    if (reads(stored))
        return true;
    // It reaches the disk with the restored record, or with the save that replaces the record.
    const std::string backup = UnreadableEntryName(key);
    store.SetString(backup, stored);
    Engine::Log::Warning("The save record " + std::string(key) +
                         " cannot be read; its stored value is kept under " + backup);
    const auto restored = store.LastGoodString(entry, reads);
    if (!restored)
        return false;
    store.SetString(entry, *restored);
    store.Save();
    // True even when the Save above fails, because the caller already holds the record.
    return true;
}

std::optional<std::string> SaveIO::OpenSealed(std::string_view value) {
    std::vector<std::uint8_t> sealed, plain;
    if (!Base64::TryDecode(value, sealed))
        return std::nullopt;
    if (!MyEncryption::DecryptBytes(sealed, plain))
        return std::nullopt;
    return MyEncryption::BytesToString(plain);
}

bool SaveIO::WriteSealed(std::string_view key, std::string_view json, bool flush) {
    std::vector<std::uint8_t> sealed;
    if (!MyEncryption::EncryptBytes(MyEncryption::StringToBytes(json), sealed))
        return false;
    auto& store = Engine::PreferenceStore::Instance();
    store.SetString(EntryName(key), Base64::Encode(sealed));
    // Without flush, true means only that the value was handed to the store; making it durable is
    // left to the caller's later Save.
    return !flush || store.Save();
}

} // namespace Halvane::Quillory
