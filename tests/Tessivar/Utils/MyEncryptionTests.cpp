/*
 * Checks AES-128-CBC sealing of byte buffers and the opening of sealed text, including what the
 * caller learns when the input is unusable. The tests share a fixture with a log capture and a
 * temporary folder for trading files with the openssl command line, which must be installed.
 * EncryptBytes and DecryptBytes report failure by returning false, emptying the output and logging
 * one Exception entry, whereas OpenText logs nothing and returns its reason in the problem field.
 */
#include "Tessivar/Utils/MyEncryption.h"

#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using Engine::LogCapture;
using Engine::LogLevel;
using Tessivar::Utils::MyEncryption;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Googletest builds a new fixture for each test, but the folder name depends only on the process
// id, so TearDown must delete the folder or files would carry over to the next test in the same
// process.
class MyEncryptionTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path File(const std::string& name) {
        std::filesystem::create_directories(m_folder);
        return m_folder / name;
    }

    static void Write(const std::filesystem::path& path, const Bytes& bytes) {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before openssl is started on it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    static Bytes Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // The openssl command line with this build's key and IV.
    static int OpenSsl(const std::string& mode, const std::filesystem::path& in,
                       const std::filesystem::path& out) {
        // With -K and -iv given directly, openssl derives no key from a password and writes no
        // salt header, so the files hold bare ciphertext that can pass straight to and from
        // MyEncryption.
        const std::string command = "openssl enc " + mode + " -aes-128-cbc -K " +
                                    QUILLORY_AES_KEY_HEX + " -iv " + QUILLORY_AES_IV_HEX +
                                    " -in '" + in.string() + "' -out '" + out.string() + "'";
        return std::system(command.c_str());
    }

    LogCapture m_log;

private:
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("quillory-cipher-" + std::to_string(getpid()));
};

} // namespace

TEST_F(MyEncryptionTest, SealsTextThatOpensAgain) {
    const std::string text = R"([{"verse":"Ñandú — “quoted” ✓"}])";
    Bytes sealed, opened;
    ASSERT_TRUE(MyEncryption::EncryptBytes(MyEncryption::StringToBytes(text), sealed));
    EXPECT_EQ(sealed.size() % 16, 0u);
    ASSERT_TRUE(MyEncryption::DecryptBytes(sealed, opened));
    EXPECT_EQ(MyEncryption::BytesToString(opened), text);
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(MyEncryptionTest, StringToBytesIsPlainUtf8WithoutByteOrderMark) {
    EXPECT_EQ(MyEncryption::StringToBytes("Añ"), (Bytes{0x41, 0xC3, 0xB1}));
    EXPECT_EQ(MyEncryption::BytesToString(Bytes{0x41, 0xC3, 0xB1}), "Añ");
}

TEST_F(MyEncryptionTest, InteroperatesWithTheOpensslCommandLine) {
    // 1003 bytes is not a multiple of 16, so both sides must agree on the padding: 5 bytes bring
    // it to 1008.
    const Bytes plain = MyEncryption::StringToBytes(std::string(1000, 'q') + "end");
    Bytes sealed;
    ASSERT_TRUE(MyEncryption::EncryptBytes(plain, sealed));
    Write(File("ours.bin"), sealed);
    ASSERT_EQ(OpenSsl("-d", File("ours.bin"), File("ours.txt")), 0);
    EXPECT_EQ(Read(File("ours.txt")), plain);

    Write(File("plain.txt"), plain);
    ASSERT_EQ(OpenSsl("-e", File("plain.txt"), File("theirs.bin")), 0);
    Bytes opened;
    ASSERT_TRUE(MyEncryption::DecryptBytes(Read(File("theirs.bin")), opened));
    EXPECT_EQ(opened, plain);
}

TEST_F(MyEncryptionTest, EncryptingNothingFailsWithOneLoggedError) {
    // Starts non-empty so that the check below proves a failed call clears the output.
    Bytes sealed = {1, 2, 3};
    EXPECT_FALSE(MyEncryption::EncryptBytes({}, sealed));
    EXPECT_TRUE(sealed.empty());
    EXPECT_EQ(m_log.Entries().size(), 1u);
    EXPECT_EQ(m_log.Count(LogLevel::Exception, "bytesToBeEncrypted"), 1);
}

TEST_F(MyEncryptionTest, DecryptFailuresAreLoggedAndAnsweredWithFalse) {
    Bytes valid;
    ASSERT_TRUE(MyEncryption::EncryptBytes(Bytes(16, 0x41), valid));
    // 16 plain bytes seal to 32, the second block being all padding of value 0x10. In CBC a bit
    // flipped in one sealed block flips the same bit in the next plain block, so changing byte 15
    // turns plain byte 31 into 0x10 ^ 0x10 = 0x00, which is no valid padding length.
    Bytes badPadding = valid;
    badPadding[15] ^= 0x10; // the last plain byte becomes 0x00
    struct Case {
        const char* name;
        Bytes input;
        const char* logged;
    };
    const Case cases[] = {
        {"empty", {}, "bytesToBeDecrypted"},
        {"not a multiple of 16", Bytes(valid.begin(), valid.end() - 1), "AES decryption failed"},
        {"bad padding", badPadding, "AES decryption failed"},
    };
    for (const Case& c : cases) {
        m_log.Clear();
        Bytes opened = {9};
        EXPECT_FALSE(MyEncryption::DecryptBytes(c.input, opened)) << c.name;
        EXPECT_TRUE(opened.empty()) << c.name;
        EXPECT_EQ(m_log.Count(LogLevel::Exception, c.logged), 1) << c.name;
        EXPECT_EQ(m_log.Entries().size(), 1u) << c.name;
    }
}

TEST_F(MyEncryptionTest, OpeningTextSaysWhyAFileCannotBeRead) {
    const std::string text = R"([{"LevelInfo":{"Verse":"In the beginning was the Word"}}])";
    auto seal = [](const Bytes& plain) {
        Bytes sealed;
        EXPECT_TRUE(MyEncryption::EncryptBytes(plain, sealed));
        return sealed;
    };
    const Bytes sealed = seal(MyEncryption::StringToBytes(text));
    // The text is 57 bytes, padded to 64, so the cuts at 40 and 48 below fall inside the third
    // block and right after it.
    ASSERT_EQ(sealed.size(), 64u);
    Bytes notUtf8 = MyEncryption::StringToBytes(text);
    // Index 21 is the quote that closes Verse, and the colon after it is no continuation byte.
    notUtf8[21] = 0xC3; // the first byte of a letter, with no second one
    // 48 bytes is three whole blocks, the same length as the second cut below, so length alone
    // cannot tell noise from a truncated file.
    Bytes noise(48);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = std::uint8_t(0x80 + i * 37 % 128);
    const struct {
        const char* name;
        Bytes file;
        const char* problem;
    } cases[] = {
        {"the plain text", MyEncryption::StringToBytes(text), "not encrypted"},
        {"other bytes", noise, "not encrypted"},
        {"cut within a block", Bytes(sealed.begin(), sealed.begin() + 40), "truncated at byte 40"},
        {"cut after a block", Bytes(sealed.begin(), sealed.begin() + 48), "truncated at byte 48"},
        {"empty", {}, "truncated at byte 0"},
        {"sealed bytes that are no UTF-8", seal(notUtf8), "invalid UTF-8 at byte 21"},
        {"too large", Bytes(MyEncryption::k_maxSealedBytes + 1, 0), "larger than 16777216 bytes"},
    };
    for (const auto& c : cases) {
        const auto opened = MyEncryption::OpenText(c.file);
        EXPECT_FALSE(opened.text) << c.name;
        EXPECT_EQ(opened.problem, c.problem) << c.name;
    }
    const auto opened = MyEncryption::OpenText(sealed);
    EXPECT_EQ(opened.text, text);
    EXPECT_EQ(opened.problem, "");
    EXPECT_TRUE(m_log.Entries().empty()) << "the caller says it";
}
