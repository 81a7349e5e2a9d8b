#pragma once
// The photo gallery in a browser page: a page cannot write into the device's gallery, so saving
// a picture downloads it (the browser asks where, or puts it in the downloads folder). No
// permission is needed; the answer is the downloaded file's name under "Downloads".
#include "Engine/Services/PhotoGallery.h"

namespace Engine {

class DownloadPhotoGallery : public PhotoGallery {
public:
    GalleryPermission CheckPermission() override { return GalleryPermission::Granted; }
    AsyncOperation<GalleryPermission> RequestPermission() override;
    void OpenSettings() override {}
    AsyncOperation<std::filesystem::path> SaveImage(std::shared_ptr<const Texture> picture,
                                                    const std::string& album,
                                                    const std::string& fileName) override;
};

} // namespace Engine
