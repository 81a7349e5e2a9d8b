#include "Game/Save/SaveIO.h"

#include "Engine/Services/Hash128.h"
#include "Engine/Services/PreferenceStore.h"
#include "Game/Save/Base64.h"
#include "Tessivar/Utils/MyEncryption.h"

namespace Halvane::Quillory {

using Tessivar::Utils::MyEncryption;

std::string SaveIO::EntryName(std::string_view key) {
    return Engine::Hash128::Compute(key).ToString();
}

std::optional<std::string> SaveIO::ReadSealed(std::string_view key) {
    auto& store = Engine::PreferenceStore::Instance();
    const std::string entry = EntryName(key);
    if (!store.HasKey(entry))
        return std::nullopt;
    std::vector<std::uint8_t> sealed, plain;
    if (!Base64::TryDecode(store.GetString(entry), sealed))
        return std::nullopt;
    if (!MyEncryption::DecryptBytes(sealed, plain))
        return std::nullopt;
    return MyEncryption::BytesToString(plain);
}

void SaveIO::WriteSealed(std::string_view key, std::string_view json, bool flush) {
    std::vector<std::uint8_t> sealed;
    if (!MyEncryption::EncryptBytes(MyEncryption::StringToBytes(json), sealed))
        return;
    auto& store = Engine::PreferenceStore::Instance();
    store.SetString(EntryName(key), Base64::Encode(sealed));
    if (flush)
        store.Save();
}

} // namespace Halvane::Quillory
