/*
 * Decodes the configured key and IV from hexadecimal text at compile time and runs both AES
 * directions through one guard, which turns a thrown exception into a log entry, false and an
 * empty output. The two text helpers only copy bytes between containers.
 */
#include "Tessivar/Utils/MyEncryption.h"

#include "Engine/Core/Log.h"
#include "Tessivar/Utils/AESEncryption.h"

#include <array>
#include <exception>

namespace Tessivar::Utils {

namespace {

// Setting bit 0x20 folds upper case to lower, so 'B' and 'b' both give 11. The caller must pass
// hexadecimal digits, as other characters are not checked for.
constexpr std::uint8_t HexDigit(char digit) {
    return std::uint8_t(digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10);
}

// The build passes the settings' bytes as hexadecimal text (see src/Tessivar/CMakeLists.txt).
template <std::size_t N>
constexpr std::array<std::uint8_t, (N - 1) / 2> BytesOfHex(const char (&hex)[N]) {
    // N counts the literal's closing zero: 32 digits arrive as N = 33 and give 16 bytes, with "4B"
    // becoming 4 << 4 | 11 = 75.
    std::array<std::uint8_t, (N - 1) / 2> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(HexDigit(hex[2 * i]) << 4 | HexDigit(hex[2 * i + 1]));
    return bytes;
}

constexpr auto key = BytesOfHex(QUILLORY_AES_KEY_HEX);
constexpr auto iv = BytesOfHex(QUILLORY_AES_IV_HEX);
static_assert(key.size() == 16, "QUILLORY_AES_KEY must be 16 ASCII characters (AES-128)");
static_assert(iv.size() == 16, "QUILLORY_AES_IV must be 16 ASCII characters (one AES block)");

template <class Transform>
bool TryTransform(Transform transform, std::vector<std::uint8_t>& output) {
    try {
        // Assigned only once transform has returned, so a throw never leaves a partial result
        // here.
        output = transform();
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
    output.clear();
    return false;
}

} // namespace

bool MyEncryption::EncryptBytes(std::span<const std::uint8_t> bytesToBeEncrypted,
                                std::vector<std::uint8_t>& encryptedBytes) {
    return TryTransform([&] { return AESEncryption::Encrypt(bytesToBeEncrypted, key, iv); },
                        encryptedBytes);
}

bool MyEncryption::DecryptBytes(std::span<const std::uint8_t> bytesToBeDecrypted,
                                std::vector<std::uint8_t>& decryptedBytes) {
    return TryTransform([&] { return AESEncryption::Decrypt(bytesToBeDecrypted, key, iv); },
                        decryptedBytes);
}

// std::string already holds UTF-8, so both conversions keep the bytes as they are.
std::string MyEncryption::BytesToString(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> MyEncryption::StringToBytes(std::string_view str) {
    return std::vector<std::uint8_t>(str.begin(), str.end());
}

} // namespace Tessivar::Utils
