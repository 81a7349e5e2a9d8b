/*
 * Encrypts and decrypts byte buffers with a key and IV fixed at compile time, and tells why a
 * sealed file does not open. The plain byte calls share one wrapper that turns an exception into a
 * logged failure with an empty output. Opening text instead works through a series of checks, and
 * each problem it reports relies on the earlier ones having been ruled out.
 */
#include "Tessivar/Utils/MyEncryption.h"

#include "Engine/Core/Log.h"
#include "Tessivar/Utils/AESEncryption.h"
#include "Tessivar/Utils/Utf16.h"

#include <array>
#include <exception>

namespace Tessivar::Utils {

namespace {

constexpr std::uint8_t HexDigit(char digit) {
    // Setting bit 0x20 folds upper case into lower, so 'B' and 'b' both give 11; only hexadecimal
    // digits may be passed.
    return std::uint8_t(digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10);
}

// The build passes the settings' bytes as hexadecimal text (see src/Tessivar/CMakeLists.txt).
template <std::size_t N>
constexpr std::array<std::uint8_t, (N - 1) / 2> BytesOfHex(const char (&hex)[N]) {
    // N counts the literal's closing NUL: 32 digits make N 33 and give 16 bytes.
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
        // Assigned only once the transform has returned, so a throw leaves no partial result; the
        // clear below then drops what the caller had there.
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

MyEncryption::OpenedText MyEncryption::OpenText(std::span<const std::uint8_t> sealed) {
    constexpr std::size_t k_block = 16;
    if (sealed.empty())
        return {std::nullopt, "truncated at byte 0"};
    if (sealed.size() > k_maxSealedBytes)
        return {std::nullopt, "larger than " + std::to_string(k_maxSealedBytes) + " bytes"};
    // Cipher text is as good as never valid UTF-8.
    if (!Utf16::FirstInvalidUtf8(BytesToString(sealed)))
        return {std::nullopt, "not encrypted"};
    // A wrong length or bad padding throws here, and the empty handler lets control go on to the
    // truncation test.
    try {
        std::string text = BytesToString(AESEncryption::Decrypt(sealed, key, iv));
        if (const auto invalid = Utf16::FirstInvalidUtf8(text))
            return {std::nullopt, "invalid UTF-8 at byte " + std::to_string(*invalid)};
        return {std::move(text), {}};
    } catch (const std::exception&) {
    }
    // Cut short, the blocks there still open to text (up to a letter cut in two at the end);
    // anything else opens to noise.
    const std::size_t whole = sealed.size() / k_block * k_block;
    // Less than one block leaves nothing to decrypt; of 40 bytes, the first 32 are tried.
    if (whole > 0) {
        try {
            const std::string start =
                BytesToString(AESEncryption::DecryptWithoutPadding(sealed.first(whole), key, iv));
            const auto invalid = Utf16::FirstInvalidUtf8(start);
            // A character has at most four bytes, so a cut one leaves at most three: in 32 bytes,
            // an invalid sequence starting at 29 counts as a cut, one at 28 as noise.
            if (!invalid || *invalid + 4 > start.size())
                return {std::nullopt, "truncated at byte " + std::to_string(sealed.size())};
        } catch (const std::exception&) {
        }
    }
    return {std::nullopt, "not encrypted"};
}

// std::string already holds UTF-8, so both conversions keep the bytes as they are.
std::string MyEncryption::BytesToString(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::uint8_t> MyEncryption::StringToBytes(std::string_view str) {
    return std::vector<std::uint8_t>(str.begin(), str.end());
}

} // namespace Tessivar::Utils
