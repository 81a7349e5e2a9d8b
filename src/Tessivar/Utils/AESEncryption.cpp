/*
 * AES in CBC mode on OpenSSL's EVP interface. The three public methods reject empty arguments,
 * then share Transform, which differs between them only in direction and padding. Transform picks
 * the cipher by key length, checks the IV and message sizes, and runs OpenSSL's init, update and
 * final steps in that order. Every failure leaves as an exception, so a returned vector is a
 * complete result.
 */
#include "Tessivar/Utils/AESEncryption.h"

#include "Tessivar/Utils/ArgumentMissingError.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tessivar::Utils {

namespace {

// In CBC mode this is also the IV's length, and the most that padding can add.
constexpr std::size_t k_blockSize = 16;

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
using FetchedCipher = std::unique_ptr<EVP_CIPHER, CipherDeleter>;

// Fetched once per process: an implicit fetch at every call would cost more than a small message.
const EVP_CIPHER* CipherForKey(std::size_t keyLength) {
    // The first call fetches all three ciphers, whatever its key length; a fetch that fails leaves
    // a null pointer for the rest of the process, reported below only when that size is asked for.
    static const FetchedCipher aes128(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr));
    static const FetchedCipher aes192(EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr));
    static const FetchedCipher aes256(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    const EVP_CIPHER* cipher = nullptr;
    switch (keyLength) {
    case 16:
        cipher = aes128.get();
        break;
    case 24:
        cipher = aes192.get();
        break;
    case 32:
        cipher = aes256.get();
        break;
    default:
        throw std::invalid_argument(
            "Specified key is not a valid size for AES: " + std::to_string(keyLength) + " bytes");
    }
    if (!cipher)
        throw std::runtime_error("AES-CBC is not available from OpenSSL");
    return cipher;
}

// Reports the oldest error in this thread's OpenSSL queue, then empties the queue so that
// leftovers cannot be blamed for a later failure.
[[noreturn]] void ThrowCipherError(const char* what) {
    char reason[256] = "unknown error";
    if (unsigned long code = ERR_get_error())
        ERR_error_string_n(code, reason, sizeof reason);
    ERR_clear_error();
    throw std::runtime_error(std::string(what) + ": " + reason);
}

std::vector<std::uint8_t> Transform(bool encrypt, std::span<const std::uint8_t> data,
                                    std::span<const std::uint8_t> key,
                                    std::span<const std::uint8_t> iv, bool padded = true) {
    const EVP_CIPHER* cipher = CipherForKey(key.size());
    if (iv.size() != k_blockSize)
        throw std::invalid_argument("Specified IV does not match the AES block size: " +
                                    std::to_string(iv.size()) + " bytes");
    // EVP counts bytes in int; keeping one block below its maximum lets the output length fit as
    // well.
    if (data.size() > std::size_t(std::numeric_limits<int>::max()) - k_blockSize)
        throw std::length_error("AES message too long");
    const char* failure = encrypt ? "AES encryption failed" : "AES decryption failed";

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(),
                           encrypt ? 1 : 0) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), padded ? 1 : 0))
        ThrowCipherError(failure);

    // One spare block covers the padding. Encrypting 20 bytes reserves 36: update writes 16, final
    // writes the remaining 4 with 12 of padding, and the result is cut to 32. A 16-byte message
    // also grows to 32, since padding is added even to whole blocks.
    std::vector<std::uint8_t> result(data.size() + k_blockSize);
    int written = 0;
    if (!EVP_CipherUpdate(context.get(), result.data(), &written, data.data(), int(data.size())))
        ThrowCipherError(failure);
    int finalWritten = 0;
    // Fails when decrypted padding is malformed or, without padding, when the input is not a
    // multiple of 16 bytes.
    if (!EVP_CipherFinal_ex(context.get(), result.data() + written, &finalWritten))
        ThrowCipherError(failure);
    result.resize(std::size_t(written) + std::size_t(finalWritten));
    return result;
}

// Runs before the size checks, so an empty key or IV is reported as a missing argument by name,
// not as a wrong size.
void CheckPresent(std::span<const std::uint8_t> bytes, const char* parameterName) {
    if (bytes.empty())
        throw ArgumentMissingError(parameterName);
}

} // namespace

std::vector<std::uint8_t> AESEncryption::Encrypt(std::span<const std::uint8_t> bytesToBeEncrypted,
                                                 std::span<const std::uint8_t> Key,
                                                 std::span<const std::uint8_t> IV) {
    CheckPresent(bytesToBeEncrypted, "bytesToBeEncrypted");
    CheckPresent(Key, "Key");
    CheckPresent(IV, "IV");
    return Transform(true, bytesToBeEncrypted, Key, IV);
}

// Needs the key and IV used for encryption. A wrong key usually fails at the padding check, but
// can by chance pass it and return meaningless bytes.
std::vector<std::uint8_t> AESEncryption::Decrypt(std::span<const std::uint8_t> bytesToBeDecrypted,
                                                 std::span<const std::uint8_t> Key,
                                                 std::span<const std::uint8_t> IV) {
    CheckPresent(bytesToBeDecrypted, "bytesToBeDecrypted");
    CheckPresent(Key, "Key");
    CheckPresent(IV, "IV");
    return Transform(false, bytesToBeDecrypted, Key, IV);
}

// Returns as many bytes as it was given; any padding in the message stays at the end for the
// caller to handle.
std::vector<std::uint8_t>
AESEncryption::DecryptWithoutPadding(std::span<const std::uint8_t> bytesToBeDecrypted,
                                     std::span<const std::uint8_t> Key,
                                     std::span<const std::uint8_t> IV) {
    CheckPresent(bytesToBeDecrypted, "bytesToBeDecrypted");
    CheckPresent(Key, "Key");
    CheckPresent(IV, "IV");
    return Transform(false, bytesToBeDecrypted, Key, IV, false);
}

} // namespace Tessivar::Utils
