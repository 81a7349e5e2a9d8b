#pragma once
// AES in CBC mode with PKCS#7 padding, in one pass over the whole message. The key size follows
// the key's length (16, 24 or 32 bytes); the IV is one 16-byte block and is not stored with the
// cipher text.
//
// Throws ArgumentMissingError for empty arguments and std::runtime_error for cipher failures
// (wrong length, bad padding, a key of another size); MyEncryption is the facade that never throws.
#include <cstdint>
#include <span>
#include <vector>

namespace Tessivar::Utils {

class AESEncryption {
public:
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> bytesToBeEncrypted,
                                             std::span<const std::uint8_t> Key,
                                             std::span<const std::uint8_t> IV);
    static std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> bytesToBeDecrypted,
                                             std::span<const std::uint8_t> Key,
                                             std::span<const std::uint8_t> IV);
    // Whole blocks decrypted with their padding left in place and unchecked: what the first
    // blocks of a message cut short still say.
    static std::vector<std::uint8_t>
    DecryptWithoutPadding(std::span<const std::uint8_t> bytesToBeDecrypted,
                          std::span<const std::uint8_t> Key, std::span<const std::uint8_t> IV);
};

} // namespace Tessivar::Utils
