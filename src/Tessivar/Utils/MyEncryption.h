#pragma once
// The system's one cipher: AES with the key and IV this build was configured with (the CMake
// settings QUILLORY_AES_KEY and QUILLORY_AES_IV), shared by the content files and the saves.
// Never throws: every failure is logged at exception level and answered with false and an empty
// output. Text is UTF-8 both ways, without a byte-order mark.
#include <cstddef>
#include <cstdint>
#include <optional>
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

    // A sealed file's text, or why it cannot be read: "not encrypted", "truncated at byte N"
    // (where the file ends), "invalid UTF-8 at byte N" (of the opened text), "larger than N
    // bytes" (k_maxSealedBytes: a reader need not read more than one byte past it). Logs
    // nothing: the caller says it where it helps.
    struct OpenedText {
        std::optional<std::string> text;
        std::string problem;
    };
    static constexpr std::size_t k_maxSealedBytes = 16 * 1024 * 1024;
    static OpenedText OpenText(std::span<const std::uint8_t> sealed);

    static std::string BytesToString(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> StringToBytes(std::string_view str);
};

} // namespace Tessivar::Utils
