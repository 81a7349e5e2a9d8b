/*
 * Exercises the resource store against files written into a temporary asset folder, and the
 * encoding and decoding of textures. A fixture test writes assets with their extensions, then asks
 * the store for them by path without one, so the store's choice of file is under test along with
 * its reading. Paths that are missing, hold the wrong kind of data or leave the folder must give
 * an empty answer. The texture test needs no folder and works purely in memory, while the last
 * test needs a running frame loop.
 */
#include "Engine/Services/ResourceStore.h"
#include "Engine/Services/AudioClip.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Engine::AudioClip;
using Engine::ResourceStore;
using Engine::Sprite;
using Engine::Texture;

// A 2 x 1 PNG: an opaque red pixel, then a half-transparent blue one.
const std::vector<std::uint8_t> k_png = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4,
    0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The solid green fill makes each pixel predictable, so one look at the far corner shows that the
// whole 4 x 3 area was drawn.
const char* k_svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3">)"
                    R"(<rect width="4" height="3" fill="#00ff00"/></svg>)";

class ResourceStoreTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test writes into a folder object of
    // its own.
    ServiceTests::ServiceTestFolder folder;
    ResourceStore& Store() { return ResourceStore::Instance(); }
};

TEST_F(ResourceStoreTest, FindsTextAndBytesByPathWithoutExtension) {
    // The explicit length is needed because the data begins with a zero byte, at which a plain C
    // string would end and leave nothing to compare.
    const std::string binary("\x00\xFF\x10 sealed\n", 10);
    folder.WriteAsset("CategoryList.txt", "abc\t0\ndef\t20");
    // The three escaped bytes are the UTF-8 byte-order mark. LoadText has to strip them, or the
    // text would start with bytes that a JSON parser may refuse.
    folder.WriteAsset("GameConfig.json", "\xEF\xBB\xBF{\"StartCoin\": 150}");
    folder.WriteAsset("Questions/en-kjv/abc_en-kjv.bytes", binary);

    EXPECT_EQ(Store().LoadText("CategoryList"), "abc\t0\ndef\t20");
    EXPECT_EQ(Store().LoadText("GameConfig"), "{\"StartCoin\": 150}") << "byte-order mark dropped";
    auto bytes = Store().LoadBytes("Questions/en-kjv/abc_en-kjv");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
}

TEST_F(ResourceStoreTest, AnswersNoneForWhatItCannotOrMustNotRead) {
    folder.WriteAsset("Sounds/Note.txt", "not a sound");
    folder.WriteAsset("Broken.png", "not a picture");
    // A file next to the asset folder, reachable only by climbing out of it.
    std::ofstream(folder.Root() / "outside.txt") << "secret";

    // The capture has to exist before the loads below, so that their warnings can be counted.
    Engine::LogCapture log;
    EXPECT_FALSE(Store().LoadText("Missing"));
    EXPECT_FALSE(Store().LoadBytes(""));
    EXPECT_EQ(Store().Load<AudioClip>("Sounds/Note"), nullptr) << "a text is not a clip";
    EXPECT_EQ(Store().Load<Texture>("Broken"), nullptr);
    EXPECT_EQ(Store().Load<Sprite>("Broken"), nullptr);
    // Two loads of the same broken picture, one as a texture and one as a sprite, give two
    // warnings: the second attempt is reported as well.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Broken"), 2);
    // Three ways out: straight up, down into a folder that exists and then up twice, and an
    // absolute path. Since outside.txt is really there, the first two cannot come back empty
    // merely because the file is absent.
    for (const char* path : {"../outside", "Sounds/../../outside", "/etc/hostname"})
        EXPECT_FALSE(Store().LoadText(path)) << path;
    EXPECT_TRUE(Store().List("..", ResourceStore::TextExtensions()).empty());
}

TEST_F(ResourceStoreTest, LoadsEveryClipOfAFolderInNameOrder) {
    // The mix tests the selection: Brisk exists in two formats but must appear once, notes.txt is
    // no sound, and Deep.wav lies in a subfolder, which is not searched. The files hold only four
    // bytes, so listing clips must not depend on complete audio data.
    for (const char* name :
         {"Calm.ogg", "Autumn.wav", "Brisk.wav", "Brisk.ogg", "notes.txt", "Nested/Deep.wav"})
        folder.WriteAsset(std::string("Background Music/") + name, "RIFF");

    std::vector<std::string> names;
    for (auto& clip : Store().LoadAll<AudioClip>("Background Music"))
        names.push_back(clip->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Autumn", "Brisk", "Calm"}));
    EXPECT_TRUE(Store().LoadAll<AudioClip>("No Such Folder").empty());
}

TEST_F(ResourceStoreTest, DecodesPicturesIntoTexturesAndSprites) {
    folder.WriteAsset("Image Categories/abc.png", k_png);
    folder.WriteAsset("Icons/Leaf.svg", k_svg);

    auto png = Store().Load<Texture>("Image Categories/abc");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 2);
    EXPECT_EQ(png->Height(), 1);
    // Pixels read as 0xAARRGGBB. The second keeps blue at FF beside an alpha of 80, so the colour
    // is not multiplied by its alpha.
    EXPECT_EQ(png->PixelAt(0, 0), 0xFFFF0000u);
    EXPECT_EQ(png->PixelAt(1, 0), 0x800000FFu);

    auto svg = Store().Load<Sprite>("Icons/Leaf");
    ASSERT_TRUE(svg && svg->texture);
    EXPECT_EQ(svg->name, "Leaf");
    EXPECT_EQ(svg->width, 4);
    EXPECT_EQ(svg->height, 3);
    EXPECT_TRUE(svg->border.IsEmpty());
    EXPECT_EQ(svg->texture->PixelAt(3, 2), 0xFF00FF00u);
}

TEST(TextureCodingTest, EncodesPngExactlyAndJpegClosely) {
    constexpr std::uint32_t colour = 0xFFC8285A; // opaque (200, 40, 90)
    auto texture = Texture::Create(16, 16);
    ASSERT_TRUE(texture);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            texture->Pixels()[y * texture->PitchInPixels() + x] = colour;

    auto png = texture->EncodePng();
    ASSERT_TRUE(png);
    auto fromPng = Texture::Decode(*png, "again");
    ASSERT_TRUE(fromPng);
    ASSERT_EQ(fromPng->Width(), 16);
    ASSERT_EQ(fromPng->Height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(fromPng->PixelAt(x, y), colour) << x << ", " << y;

    auto jpeg = texture->EncodeJpeg(100);
    ASSERT_TRUE(jpeg);
    ASSERT_GE(jpeg->size(), 2u);
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8) << "a JPEG stream starts with its SOI marker";
    auto fromJpeg = Texture::Decode(*jpeg, "again");
    ASSERT_TRUE(fromJpeg);
    // JPEG is lossy, so each channel may be off by 3. Shifting by 16, 8 and 0 bits picks out C8,
    // 28 and 5A, which are 200, 40 and 90.
    std::uint32_t centre = fromJpeg->PixelAt(8, 8);
    EXPECT_NEAR(int((centre >> 16) & 0xFF), 200, 3);
    EXPECT_NEAR(int((centre >> 8) & 0xFF), 40, 3);
    EXPECT_NEAR(int(centre & 0xFF), 90, 3);
}

TEST_F(ResourceStoreTest, DefaultStoreReadsTheFolderNamedByTheEnvironment) {
    folder.WriteAsset("BadWords.txt", "darn");
    EXPECT_EQ(Store().LoadText("BadWords"), "darn");
}

TEST_F(ResourceStoreTest, InitializationCompletesOnALaterFrame) {
    Engine::Runtime runtime;
    // The operation must still be pending when the call returns; it is the single frame stepped
    // below that completes it.
    auto ready = Store().InitializeAsync();
    EXPECT_FALSE(ready.IsDone());
    runtime.Step(0.016);
    EXPECT_TRUE(ready.IsSucceeded());
}

} // namespace
