// The desktop gallery: the user's pictures folder as xdg-user-dir names it, albums as folders,
// and names that cannot leave their album.
#include "Engine/Services/Desktop/FolderPhotoGallery.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Services/WholeFile.h"
#include "Engine/Tasks/BackgroundWork.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

namespace {

using Engine::FolderPhotoGallery;

// HOME and the configuration folder both point into the test folder, so xdg-user-dir reads nothing
// of the account that runs the tests.
class FolderPhotoGalleryTest : public ::testing::Test {
protected:
    FolderPhotoGalleryTest() {
        folder.Environment().Set("HOME", Home().string());
        // A value inherited from the session would take the place of the .config folder under
        // HOME.
        folder.Environment().Set("XDG_CONFIG_HOME", (folder.Root() / "config").string());
        std::filesystem::create_directories(Home());
    }
    std::filesystem::path Home() const { return folder.Root() / "home"; }

    // Saves and steps frames until the save has answered.
    Engine::AsyncOperation<std::filesystem::path>
    Save(FolderPhotoGallery& gallery, const std::string& album, const std::string& name) {
        // The sides differ, so a picture read back with width and height swapped would be noticed.
        auto picture = Engine::Texture::Create(8, 4);
        auto saved = gallery.SaveImage(picture, album, name);
        // The picture is written in the background. Waiting first means that a single frame is
        // enough to bring the answer back.
        Engine::BackgroundWork::WaitUntilIdle();
        runtime.Step(0.01);
        return saved;
    }

    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
};

TEST_F(FolderPhotoGalleryTest, ThePicturesFolderIsTheOneTheUserNamedElsePictures) {
    EXPECT_EQ(FolderPhotoGallery::UserPicturesFolder(), Home() / "Pictures")
        << "without a pictures folder of its own xdg-user-dir answers the home folder";
    // The file appears between two questions in the same process, so an answer remembered from the
    // first would fail the second.
    ASSERT_TRUE(Engine::WriteWholeFile(folder.Root() / "config" / "user-dirs.dirs",
                                       std::string_view("XDG_PICTURES_DIR=\"$HOME/Fotos\"\n")));
    EXPECT_EQ(FolderPhotoGallery::UserPicturesFolder(), Home() / "Fotos");
}

TEST_F(FolderPhotoGalleryTest, SavesIntoTheAlbumAndRefusesNamesThatLeaveIt) {
    FolderPhotoGallery gallery(Home() / "Pictures");
    EXPECT_EQ(gallery.CheckPermission(), Engine::GalleryPermission::Granted);

    auto saved = Save(gallery, "Quillory", "john_3_16_0303020509.jpg");
    ASSERT_TRUE(saved.IsSucceeded());
    // The album is a folder directly below the gallery's root, and the name is kept as given.
    const auto file = Home() / "Pictures" / "Quillory" / "john_3_16_0303020509.jpg";
    EXPECT_EQ(saved.Result(), file);
    auto bytes = Engine::ReadWholeFile(file);
    ASSERT_TRUE(bytes);
    // JPEG does not keep pixels exactly, so the size is what can be compared.
    auto read = Engine::Texture::Decode(*bytes, "saved");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 8);
    EXPECT_EQ(read->Height(), 4);

    for (const auto& [album, name] :
         std::vector<std::pair<std::string, std::string>>{{"Quillory", "../escaped.jpg"},
                                                          {"Quillory", "a/b.jpg"},
                                                          {"Quillory", ".."},
                                                          {"..", "x.jpg"},
                                                          {"Quillory", ""},
                                                          {"Quillory", "x.gif"}}) {
        // A refusal comes as a faulted operation, not as an exception out of SaveImage.
        EXPECT_TRUE(Save(gallery, album, name).IsFaulted()) << album << "/" << name;
    }
    // From inside Quillory, "../escaped.jpg" would resolve to this path.
    EXPECT_FALSE(std::filesystem::exists(Home() / "Pictures" / "escaped.jpg"));
    EXPECT_FALSE(std::filesystem::exists(Home() / "Pictures" / "x.jpg"));
}

} // namespace
