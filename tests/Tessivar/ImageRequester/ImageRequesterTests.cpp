// The picture requester end to end: the three places it looks in and their order, the device
// cache that a cloud download fills, the queue, the memory cache and its sweep, over real files
// and a real HTTP server on the loopback address.
#include "Tessivar/ImageRequester/ImageRequester.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/CloudFileStorage.h"
#include "Engine/Services/WholeFile.h"
#include "Engine/Tasks/BackgroundWork.h"
#include "Engine/UI/RawImage.h"
#include "Support/LocalHttpServer.h"
#include "Support/ServiceTestFolder.h"
#include "Support/TestDevice.h"
#include "Tessivar/ImageRequester/ImageGarbageCollector.h"
#include "Tessivar/ImageRequester/ImageGarbageRecycler.h"
#include "Tessivar/ImageRequester/LocalStorageImageLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {

using namespace Tessivar::ImageRequester;
using Engine::Texture;
using TexturePtr = std::shared_ptr<Texture>;

// The same relative path names the shipped asset, the cloud file and the device-cache entry, so
// one constant is enough to put a picture in any of the three places.
constexpr const char* k_path = "images/en-kjv/love/john_3_16.jpg";

// Solid pictures in colours far apart, so the colour tells where a picture came from.
enum class Source : std::uint32_t { Shipped = 0xFFD02020, Cached = 0xFF20D020, Cloud = 0xFF2020D0 };

// Encodes a 16x16 picture of one colour as JPEG. JPEG is lossy, so the colour comes back only
// roughly, and SourceOf therefore compares against ranges instead of exact values.
std::vector<std::uint8_t> PictureOf(Source source) {
    auto texture = Texture::Create(16, 16);
    // Rows are stepped by the pitch, not by 16, because a texture's row may be longer than its
    // visible width.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            texture->Pixels()[y * texture->PitchInPixels() + x] = std::uint32_t(source);
    return *texture->EncodeJpeg(95);
}

// The source whose colour the picture has, by its middle pixel.
std::optional<Source> SourceOf(const TexturePtr& texture) {
    // No picture gives no source, so a request that found nothing compares equal to an expected
    // std::nullopt.
    if (!texture)
        return std::nullopt;
    const std::uint32_t p = texture->PixelAt(8, 8);
    // Channels are taken as 0xAARRGGBB. Shipped, 0xFFD02020, gives r = 208 and g = b = 32, so the
    // limits of 160 and 90 leave room for a JPEG error of about 48 on the strong channel and 58 on
    // the weak ones.
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (r > 160 && g < 90 && b < 90)
        return Source::Shipped;
    if (g > 160 && r < 90 && b < 90)
        return Source::Cached;
    if (b > 160 && r < 90 && g < 90)
        return Source::Cloud;
    return std::nullopt;
}

// Gives each test a folder of its own, a test device and a frame loop, with helpers to put a
// coloured picture in one of the three places and to wait for answers. The requester and the cloud
// storage are reached through static calls, so their state outlives a fixture and has to be set up
// and cleared here.
class ImageRequesterTest : public ::testing::Test {
protected:
    // The flag came tells an answer without a picture from no answer yet, since texture is null in
    // both. The id starts at -1 because real ids begin at 0.
    struct Answer {
        int requestId = -1;
        TexturePtr texture;
        bool came = false;
    };

    ImageRequesterTest() {
        // Keeps a proxy set on the host machine out of requests to the loopback server.
        folder.Environment().Set("NO_PROXY", "127.0.0.1");
        // Starts with an empty memory cache and the request ids back at 0, which the test of two
        // requests for one path counts on.
        ImageRequester::Reset();
        UseCloudFolder();
    }
    ~ImageRequesterTest() override {
        // Runs while the folder, the device and the runtime still exist, as members are destroyed
        // after this body. A picture may still be on its way to the device cache, so the work has
        // to end before its folder goes.
        Engine::BackgroundWork::WaitUntilIdle();
        ImageRequester::Reset();
    }

    std::filesystem::path CloudFolder() const { return folder.Root() / "cloud-storage"; }
    void UseCloudFolder() {
        Engine::CloudFileStorage::Install(
            std::make_unique<Engine::FolderCloudFileStorage>(CloudFolder()));
    }
    void Ship(Source source, const std::string& path = k_path) {
        folder.WriteAsset(path, PictureOf(source));
    }
    void PutInCloud(Source source, const std::string& path = k_path) {
        // A failed ASSERT returns from this helper only; the test itself goes on.
        ASSERT_TRUE(Engine::WriteWholeFile(CloudFolder() / path, PictureOf(source)));
    }
    void PutInDeviceCache(Source source, const std::string& path = k_path) {
        ASSERT_TRUE(Engine::WriteWholeFile(LocalStorageImageLoader::GetAbsolutePath(path),
                                           PictureOf(source)));
    }

    // Starts a request whose answer lands in the returned record.
    std::shared_ptr<Answer> Start(const std::string& path = k_path) {
        // The callback holds its own share of the record, so an answer may come even after the
        // test has let go of its copy.
        auto answer = std::make_shared<Answer>();
        ImageRequester::LoadImage(
            ImageRequester::CreateRequest(path, [answer](int id, const TexturePtr& texture) {
                EXPECT_FALSE(answer->came) << "answered twice";
                *answer = {id, texture, true};
            }));
        return answer;
    }
    // Frames of 1/60 s in real time until the answers came (at most about 10 s).
    void StepUntil(const std::function<bool()>& done) {
        // The limit is real time because the loading happens on other threads and over the
        // network; the short sleep in each round leaves them time to run between frames.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            runtime.Step(1 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a condition met by the very last frame still counts.
        ASSERT_TRUE(done()) << "no answer within 10 s";
    }
    // For a single request that needs no look at the state in between. After a time-out the test
    // has already failed and the record comes back with came still false.
    std::shared_ptr<Answer> Request(const std::string& path = k_path) {
        auto answer = Start(path);
        StepUntil([&] { return answer->came; });
        return answer;
    }
    // A new run: the memory cache is gone, the device cache stays.
    void Restart() {
        // The order matters: the last request's copy must be on disk before the new run starts, or
        // the next request could miss it in the device cache.
        Engine::BackgroundWork::WaitUntilIdle();
        runtime.Step(1 / 60.0);
        ImageRequester::Reset();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    ServiceTests::ServiceTestFolder folder;
    TestSupport::TestDevice& device = TestSupport::TestDevice::Install();
    Engine::Runtime runtime;
};

// Walks the lookup order as a table. The colour of the picture that comes back shows which place
// answered, so a wrong order fails even though a picture arrives.
TEST_F(ImageRequesterTest, LooksInTheShippedFolderThenTheDeviceCacheThenTheCloud) {
    struct Case {
        const char* name;
        bool shipped, cached, inCloud, network;
        std::optional<Source> answer;
    };
    // In the first row all three places hold the path and the network is off, and the answer must
    // be the red shipped picture. In the fifth, only the cloud has it and the network is off, so
    // there is none.
    const Case cases[] = {
        {"shipped wins, even without network", true, true, true, false, Source::Shipped},
        {"the device cache comes before the cloud", false, true, true, true, Source::Cached},
        {"the device cache needs no network", false, true, false, false, Source::Cached},
        {"the cloud last", false, false, true, true, Source::Cloud},
        {"the cloud needs network", false, false, true, false, std::nullopt},
        {"nowhere", false, false, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own path. With a shared one, the memory cache or the device copy left
        // by an earlier case would answer for a later one.
        const std::string path = std::string("images/en-kjv/love/") + c.name + ".jpg";
        if (c.shipped)
            Ship(Source::Shipped, path);
        if (c.cached)
            PutInDeviceCache(Source::Cached, path);
        if (c.inCloud)
            PutInCloud(Source::Cloud, path);
        // Set for each case, as the device keeps the value from the case before.
        device.SetNetworkReachable(c.network);
        auto answer = Request(path);
        EXPECT_EQ(SourceOf(answer->texture), c.answer);
        // Only a picture that was found enters the memory cache; a failed request leaves no entry
        // behind.
        EXPECT_EQ(ImageRequester::GetImageFromCache(path) != nullptr, c.answer.has_value());
    }
    EXPECT_FALSE(ImageRequester::IsBusy());
}

TEST_F(ImageRequesterTest, ACloudPictureIsKeptOnTheDeviceForTheNextRun) {
    PutInCloud(Source::Cloud);
    EXPECT_EQ(SourceOf(Request()->texture), Source::Cloud);
    // The answer can come before the copy is written, so the file is looked for only once the
    // background work has ended.
    Engine::BackgroundWork::WaitUntilIdle();
    const auto file = LocalStorageImageLoader::GetAbsolutePath(k_path);
    EXPECT_EQ(file.parent_path(), folder.Data() / "quillory" / "images");
    // 128 bits at 4 bits per hex digit make 32 characters, and ".jpg" adds 4.
    EXPECT_EQ(file.filename().string().size(), 32 + 4) << "128-bit hash + .jpg";
    ASSERT_TRUE(std::filesystem::exists(file));

    Restart();
    // With the cloud file removed and the network off, only the device copy is left to answer. It
    // is blue like the cloud's picture; a file from PutInDeviceCache would be green.
    std::filesystem::remove(CloudFolder() / k_path);
    device.SetNetworkReachable(false);
    EXPECT_EQ(SourceOf(Request()->texture), Source::Cloud) << "the cached copy of the cloud's";
}

// Covers two kinds of damage: a JPEG that stops halfway, and text behind the two bytes that open a
// JPEG. Both begin like a real picture, so only decoding them shows that they are broken.
TEST_F(ImageRequesterTest, ACachedFileThatDoesNotDecodeIsFetchedAgainAndReplaced) {
    const auto file = LocalStorageImageLoader::GetAbsolutePath(k_path);
    auto whole = PictureOf(Source::Cached);
    const std::vector<std::uint8_t> cutOff(whole.begin(), whole.begin() + whole.size() / 2);
    const std::string_view garbage = "\xFF\xD8 not a picture";
    PutInCloud(Source::Cloud);
    Engine::LogCapture log;
    for (auto content :
         {std::span<const std::uint8_t>(cutOff),
          std::span(reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size())}) {
        // Without this the second round would be answered from the memory cache and never read the
        // file. It also lets the first round's write finish, so that it cannot land on top of the
        // new broken content.
        Restart();
        ASSERT_TRUE(Engine::WriteWholeFile(file, content));
        EXPECT_EQ(SourceOf(Request()->texture), Source::Cloud) << "not the broken file's";
        Engine::BackgroundWork::WaitUntilIdle();
        auto stored = Engine::ReadWholeFile(file);
        ASSERT_TRUE(stored);
        EXPECT_EQ(SourceOf(Texture::Decode(*stored, "the replaced file")), Source::Cloud)
            << "the file holds the cloud's picture now";
    }
}

TEST_F(ImageRequesterTest, DownloadsThatFailOrTakeTooLongAnswerNone) {
    // Both temporary pictures live until the end of this declaration, so the pointer is valid
    // while the string copies. The two calls must encode to the same length.
    const std::string picture(reinterpret_cast<const char*>(PictureOf(Source::Cloud).data()),
                              PictureOf(Source::Cloud).size());
    ServiceTests::LocalHttpServer server({
        {"/storage/images/slow.jpg", {200, picture, "", false, 1500}},
        {"/storage/images/broken.jpg", {500, "oops", "", false}},
        {"/storage/images/garbage.jpg", {200, "<html>not a picture</html>", "", false}},
        {"/storage/images/silent.jpg", {200, "", "", true}},
    });
    // Stays installed when the test ends; the next fixture's constructor puts the folder storage
    // back.
    Engine::CloudFileStorage::Install(
        std::make_unique<Engine::ServerCloudFileStorage>(server.Url()));
    Engine::LogCapture log;

    const auto started = std::chrono::steady_clock::now();
    auto slow = Start("images/slow.jpg");
    auto broken = Start("images/broken.jpg");
    auto garbage = Start("images/garbage.jpg");
    auto silent = Start("images/silent.jpg");
    // The waits add up to about 6.5 s, which has to stay below the 10 s limit of StepUntil.
    StepUntil([&] { return slow->came && broken->came && garbage->came && silent->came; });
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_EQ(SourceOf(slow->texture), Source::Cloud) << "slow but within the time-out";
    EXPECT_EQ(broken->texture, nullptr);
    EXPECT_EQ(garbage->texture, nullptr);
    EXPECT_EQ(silent->texture, nullptr);
    // The lower bound is 6 s: 1.5 for the slow answer plus 5 for the silent one, less 0.5 of
    // tolerance. Downloads running side by side would end after about 5 s and fail here.
    EXPECT_GE(seconds, 1.5 + 5 - 0.5) << "the silent one waited for its 5-second time-out";
    Engine::BackgroundWork::WaitUntilIdle();
    EXPECT_FALSE(
        std::filesystem::exists(LocalStorageImageLoader::GetAbsolutePath("images/garbage.jpg")))
        << "what is no picture is not cached";
    EXPECT_TRUE(
        std::filesystem::exists(LocalStorageImageLoader::GetAbsolutePath("images/slow.jpg")));
    // Also shows that a failed download is not tried again.
    EXPECT_EQ(server.RequestCount(), 4) << "one request at a time, each once";
}

TEST_F(ImageRequesterTest, TwoRequestsForOneUncachedPathLoadItOnce) {
    PutInCloud(Source::Cloud);
    auto first = Start();
    auto second = Start();
    EXPECT_TRUE(ImageRequester::IsBusy());
    EXPECT_FALSE(second->came) << "the second waits in the queue";
    StepUntil([&] { return first->came && second->came; });
    EXPECT_EQ(first->requestId, 0);
    EXPECT_EQ(second->requestId, 1);
    ASSERT_TRUE(first->texture);
    // Compares pointers: both callers share one Texture object, not two equal pictures.
    EXPECT_EQ(first->texture, second->texture) << "the second from the memory cache";
    EXPECT_FALSE(ImageRequester::IsBusy());

    // A cached path answers before LoadImage returns.
    auto third = Start();
    // No frame ran since Start, so the answer came from inside LoadImage.
    EXPECT_TRUE(third->came);
    EXPECT_EQ(third->requestId, 2);
    EXPECT_EQ(third->texture, first->texture);
}

// Two things keep a picture alive: the memory cache's reference and those of the images showing
// it. The sweep drops only the cache's, and a collector on the showing object makes it keep that
// one too.
TEST_F(ImageRequesterTest, TheSweepKeepsWhatACollectorShowsAndNeverFreesAShownPicture) {
    for (const char* name : {"a", "b", "c"})
        Ship(Source::Shipped, std::string("images/") + name + ".jpg");
    auto a = Request("images/a.jpg");
    auto b = Request("images/b.jpg");
    auto c = Request("images/c.jpg");

    // a is shown with a collector; b is shown by an image that has none; c by nobody.
    auto* shown = Engine::Object::Create("Shown");
    shown->AddComponent<Engine::RawImage>()->SetTexture(a->texture);
    shown->AddComponent<ImageGarbageCollector>();
    auto* bare = Engine::Object::Create("Bare");
    bare->AddComponent<Engine::RawImage>()->SetTexture(b->texture);
    // Weak pointers watch the pictures without keeping them alive. The test's own references must
    // go as well, or c could not expire.
    std::weak_ptr<Texture> aLeft = a->texture, bLeft = b->texture, cLeft = c->texture;
    a.reset(), b.reset(), c.reset();

    // Added after the three loads, so the sweep's 20 s are counted from here.
    Engine::Object::Create("Recycler")->AddComponent<ImageGarbageRecycler>();
    // 19 s pass without a sweep; the 2 s further down carry the clock to 21 s, past the first one.
    for (int i = 0; i < 19 * 60; ++i)
        runtime.Step(1 / 60.0);
    EXPECT_EQ(ImageRequester::CachedCount(), 3u) << "no sweep before 20 s";
    for (int i = 0; i < 2 * 60; ++i)
        runtime.Step(1 / 60.0);

    EXPECT_TRUE(ImageRequester::GetImageFromCache("images/a.jpg"));
    EXPECT_FALSE(ImageRequester::GetImageFromCache("images/b.jpg"));
    EXPECT_FALSE(ImageRequester::GetImageFromCache("images/c.jpg"));
    EXPECT_TRUE(cLeft.expired()) << "nobody shows c: it is gone";
    ASSERT_FALSE(bLeft.expired()) << "b is still shown";
    EXPECT_EQ(SourceOf(bLeft.lock()), Source::Shipped) << "and still whole";

    // Once the collector's image no longer shows a, the next sweep lets it go too; a request
    // for it goes through the loaders again.
    shown->GetComponent<Engine::RawImage>()->SetTexture(nullptr);
    // From 21 s to 41 s. A stretch of a full 20 s takes in the next sweep wherever it falls.
    for (int i = 0; i < 20 * 60; ++i)
        runtime.Step(1 / 60.0);
    EXPECT_TRUE(aLeft.expired());
    auto again = Start("images/a.jpg");
    EXPECT_FALSE(again->came) << "not from the memory cache";
    StepUntil([&] { return again->came; });
    EXPECT_EQ(SourceOf(again->texture), Source::Shipped);
}

// The second request waits behind the one whose callback throws, so it is answered only if the
// queue moves on after the error.
TEST_F(ImageRequesterTest, AnErrorInACallbackIsLoggedAndTheQueueGoesOn) {
    Ship(Source::Shipped);
    Engine::LogCapture log;
    ImageRequester::LoadImage(ImageRequester::CreateRequest(
        k_path, [](int, const TexturePtr&) { throw std::runtime_error("a broken caller"); }));
    auto next = Start();
    StepUntil([&] { return next->came; });
    EXPECT_EQ(SourceOf(next->texture), Source::Shipped);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "a broken caller"), 1);
}

TEST(CloudFileStorageTest, AnswersOnlyPlainPathsInsideTheStorage) {
    // In order: empty, absolute, a ".." segment, an empty segment, a "." segment, a backslash and
    // a control character.
    for (const char* bad : {"", "/etc/passwd", "images/../../secret.jpg", "images//x.jpg",
                            "./x.jpg", "images\\x.jpg", "images/x\n.jpg"})
        EXPECT_FALSE(Engine::CloudFileStorage::IsStoragePath(bad)) << bad;
    // Dots matter only as a whole segment, so "..a" and "b..jpg" are plain names.
    for (const char* good : {"images/en-kjv/love/1_john_4_8.jpg", "a.jpg", "..a/b..jpg"})
        EXPECT_TRUE(Engine::CloudFileStorage::IsStoragePath(good)) << good;

    Engine::ServerCloudFileStorage server("http://127.0.0.1:8787/");
    // The base's closing slash is not doubled. The space becomes %20 and the # becomes %23, as a
    // bare # would start the fragment and cut the path short; the slashes between segments stay.
    auto url = server.GetDownloadUrl("images/es-rv1909/fe/juan 3#16.jpg");
    ASSERT_TRUE(url.IsSucceeded());
    EXPECT_EQ(url.Result(), "http://127.0.0.1:8787/storage/images/es-rv1909/fe/juan%203%2316.jpg");
    // A refused path comes back as a faulted operation, so the caller needs no exception handling
    // at the call.
    EXPECT_TRUE(server.GetDownloadUrl("../x.jpg").IsFaulted());
}

} // namespace
