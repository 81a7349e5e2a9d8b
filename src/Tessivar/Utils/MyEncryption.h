#pragma once
// The system's one cipher: AES with the key and IV this build was configured with (the CMake
// settings QUILLORY_AES_KEY and QUILLORY_AES_IV), shared by the content files and the saves.
// Never throws: every failure is logged at exception level and answered with false and an empty
// output. Text is UTF-8 both ways, without a byte-order mark.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessivar::Utils {

class MyEncryption {
public:
    static bool EncryptBytes(std::span<const std::uint8_t> bytesToBeEncrypted,
                             std::vector<std::uint8_t>& encryptedBytes);
    static bool DecryptBytes(std::span<const std::uint8_t> bytesToBeDecrypted,
                             std::vector<std::uint8_t>& decryptedBytes);

    static std::string BytesToString(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> StringToBytes(std::string_view str);
};

} // namespace Tessivar::Utils
