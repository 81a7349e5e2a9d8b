/*
 * Turns record JSON into a sealed preference entry and back. Writing encrypts the bytes, encodes
 * them as Base64 and stores them under the hashed key; reading undoes those steps in reverse order
 * and gives up at the first that fails. The templates in the header convert between records and
 * JSON and decide when a stored value is put aside as unreadable.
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

bool SaveIO::HasEntry(const std::string& entry) {
    return Engine::PreferenceStore::Instance().HasKey(entry);
}

std::optional<std::string> SaveIO::ReadSealed(const std::string& entry) {
    std::vector<std::uint8_t> sealed, plain;
    if (!Base64::TryDecode(Engine::PreferenceStore::Instance().GetString(entry), sealed))
        return std::nullopt;
    if (!MyEncryption::DecryptBytes(sealed, plain))
        return std::nullopt;
    return MyEncryption::BytesToString(plain);
}

// Load calls this only once HasEntry has found the entry. The original stays in place, so until a
// save replaces it each further Load fails again and copies the same value.
void SaveIO::KeepUnreadable(std::string_view key) {
    auto& store = Engine::PreferenceStore::Instance();
    const std::string backup = UnreadableEntryName(key);
    // Not saved here: it reaches the disk with the save that replaces the record.
    store.SetString(backup, store.GetString(EntryName(key)));
    Engine::Log::Warning("The save record " + std::string(key) +
                         " cannot be read; its stored value is kept under " + backup);
}

bool SaveIO::WriteSealed(std::string_view key, std::string_view json, bool flush) {
    std::vector<std::uint8_t> sealed;
    // Sealing comes before the store is touched, so a failed encryption leaves the previous entry
    // as it was.
    if (!MyEncryption::EncryptBytes(MyEncryption::StringToBytes(json), sealed))
        return false;
    auto& store = Engine::PreferenceStore::Instance();
    store.SetString(EntryName(key), Base64::Encode(sealed));
    // With flush off, true means only that the value was handed to the store; making it durable is
    // then up to the caller.
    return !flush || store.Save();
}

} // namespace Halvane::Quillory
