/*
 * Encrypts and decrypts byte vectors with AES in CBC mode and compares the results with a
 * published vector, with expected lengths and with the original bytes. Most cases share one
 * 16-byte key and IV, decoded from hex when the program starts. Failures fall into three groups:
 * an empty argument raises an error carrying the parameter's name, a key or IV of the wrong length
 * raises std::invalid_argument, and cipher text that cannot be opened raises std::runtime_error.
 */
#include "Tessivar/Utils/AESEncryption.h"
#include "Tessivar/Utils/ArgumentMissingError.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using Tessivar::Utils::AESEncryption;
using Tessivar::Utils::ArgumentMissingError;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes two digits per byte, so "2b7e" gives 0x2B, 0x7E. The bound i + 1 < size ignores a last
// single digit, and std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(std::uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

const Bytes k_key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes k_iv = FromHex("000102030405060708090a0b0c0d0e0f");

} // namespace

// The CBC-AES128 example of NIST SP 800-38A (F.2.1); PKCS#7 then adds one full block.
TEST(AESEncryptionTest, MatchesThePublishedCbcVector) {
    // Four blocks, 64 bytes. The sealed text is 80 bytes long, and its first 64 are compared with
    // the published ones because the example has no padding block.
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected =
        FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    const Bytes sealed = AESEncryption::Encrypt(plain, k_key, k_iv);
    ASSERT_EQ(sealed.size(), plain.size() + 16);
    EXPECT_EQ(Bytes(sealed.begin(), sealed.begin() + 64), expected);
    EXPECT_EQ(AESEncryption::Decrypt(sealed, k_key, k_iv), plain);
}

TEST(AESEncryptionTest, PaddingAlwaysAddsOneToSixteenBytes) {
    // The padding fills up the last block: 15 bytes get 1 more, 1 and 17 get 15. At 16 a whole
    // block of 16 is added, because unpadding needs at least one padding byte to read.
    for (auto [plainLength, sealedLength] : {std::pair{1, 16}, {15, 16}, {16, 32}, {17, 32}}) {
        const Bytes plain(std::size_t(plainLength), 0x5A);
        const Bytes sealed = AESEncryption::Encrypt(plain, k_key, k_iv);
        EXPECT_EQ(int(sealed.size()), sealedLength) << plainLength << " bytes";
        EXPECT_EQ(AESEncryption::Decrypt(sealed, k_key, k_iv), plain);
    }
}

TEST(AESEncryptionTest, KeySizeFollowsTheKeyLength) {
    const Bytes plain = {1, 2, 3};
    for (std::size_t keyLength : {16u, 24u, 32u}) {
        const Bytes key(keyLength, 7);
        EXPECT_EQ(AESEncryption::Decrypt(AESEncryption::Encrypt(plain, key, k_iv), key, k_iv),
                  plain);
    }
    // The same bytes under a longer key give another cipher text.
    EXPECT_NE(AESEncryption::Encrypt(plain, Bytes(16, 7), k_iv),
              AESEncryption::Encrypt(plain, Bytes(32, 7), k_iv));
    // Ten bytes is none of the AES key sizes 16, 24 and 32, and the IV has to be one block of 16
    // bytes whatever the key size.
    EXPECT_THROW(AESEncryption::Encrypt(plain, Bytes(10, 7), k_iv), std::invalid_argument);
    EXPECT_THROW(AESEncryption::Encrypt(plain, k_key, Bytes(8, 7)), std::invalid_argument);
}

TEST(AESEncryptionTest, EmptyArgumentsNameTheirParameterInOrder) {
    const Bytes data = {1}, none;
    struct Case {
        std::function<void()> call;
        std::string parameter;
    };
    // Rows supply one more argument at a time, so the reported name also shows the order of the
    // checks: data, then key, then IV. With three empty arguments the data is the one named.
    const Case cases[] = {
        {[&] { AESEncryption::Encrypt(none, none, none); }, "bytesToBeEncrypted"},
        {[&] { AESEncryption::Encrypt(data, none, none); }, "Key"},
        {[&] { AESEncryption::Encrypt(data, k_key, none); }, "IV"},
        {[&] { AESEncryption::Decrypt(none, none, none); }, "bytesToBeDecrypted"},
        {[&] { AESEncryption::Decrypt(data, none, none); }, "Key"},
        {[&] { AESEncryption::Decrypt(data, k_key, none); }, "IV"},
    };
    for (const Case& c : cases) {
        // Caught by hand instead of with EXPECT_THROW, so that the parameter name can be read from
        // the error. Another exception type would leave the loop and fail the test.
        try {
            c.call();
            ADD_FAILURE() << "no error for " << c.parameter;
        } catch (const ArgumentMissingError& error) {
            EXPECT_EQ(error.ParameterName(), c.parameter);
            EXPECT_NE(std::string(error.what()).find(c.parameter), std::string::npos);
        }
    }
}

TEST(AESEncryptionTest, DecryptRaisesCipherErrors) {
    // Sixteen plain bytes seal to 32: one block of data and one of padding, which holds sixteen
    // bytes of 0x10.
    Bytes sealed = AESEncryption::Encrypt(Bytes(16, 0x41), k_key, k_iv);
    // A length that is not a multiple of the block size.
    EXPECT_THROW(AESEncryption::Decrypt(Bytes(sealed.begin(), sealed.end() - 1), k_key, k_iv),
                 std::runtime_error);
    // Flipping a bit of the block before the padding block turns the last plain byte from 0x10
    // into 0x00, which is never valid padding.
    sealed[15] ^= 0x10;
    // CBC XORs a deciphered block with the cipher block before it, so a change to sealed byte 15
    // lands on plain byte 31: 0x10 ^ 0x10 = 0x00.
    EXPECT_THROW(AESEncryption::Decrypt(sealed, k_key, k_iv), std::runtime_error);
}
