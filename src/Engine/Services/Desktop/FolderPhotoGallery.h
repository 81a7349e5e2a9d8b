#pragma once
// The desktop gallery: albums are folders of a pictures folder. A file is written under a
// temporary name and then renamed, so a picture is there whole or not at all; one of the same
// name is replaced.
#include "Engine/Services/PhotoGallery.h"

namespace Engine {

class FolderPhotoGallery : public PhotoGallery {
public:
    // The user's pictures folder: what xdg-user-dir answers for PICTURES when it names a folder
    // other than the home folder itself, else ~/Pictures.
    static std::filesystem::path UserPicturesFolder();

    explicit FolderPhotoGallery(std::filesystem::path picturesFolder)
        : m_folder(std::move(picturesFolder)) {}

    GalleryPermission CheckPermission() override { return GalleryPermission::Granted; }
    AsyncOperation<GalleryPermission> RequestPermission() override;
    void OpenSettings() override {}
    AsyncOperation<std::filesystem::path> SaveImage(std::shared_ptr<const Texture> picture,
                                                    const std::string& album,
                                                    const std::string& fileName) override;

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

} // namespace Engine
