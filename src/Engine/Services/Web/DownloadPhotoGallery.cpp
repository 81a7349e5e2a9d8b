/*
 * Saves a picture by encoding it in a background task and handing the bytes to the page's script
 * as a download. Permission is granted without asking, so RequestPermission returns an operation
 * that is already complete.
 */
#include "Engine/Services/Web/DownloadPhotoGallery.h"

#include "Engine/Tasks/BackgroundWork.h"

#include <stdexcept>

namespace Engine {

std::unique_ptr<PhotoGallery> PhotoGallery::CreateDefault() {
    return std::make_unique<DownloadPhotoGallery>();
}

extern "C" {
// BrowserFiles.js
void quillory_download_file(const std::uint8_t* bytes, int length, const char* name,
                            const char* type);
}

AsyncOperation<GalleryPermission> DownloadPhotoGallery::RequestPermission() {
    auto operation = AsyncOperation<GalleryPermission>::Create();
    operation.SetResult(GalleryPermission::Granted);
    return operation;
}

AsyncOperation<std::filesystem::path>
DownloadPhotoGallery::SaveImage(std::shared_ptr<const Texture> picture, const std::string& album,
                                const std::string& fileName) {
    // Bad arguments come back as a failed operation, not as a throw. The album is checked here but
    // plays no part in the download or the returned path.
    if (!picture || !IsPlainFileName(album) || !IsPlainFileName(fileName))
        return AsyncOperation<std::filesystem::path>::FromError(
            std::make_exception_ptr(std::invalid_argument("the gallery keeps no picture named \"" +
                                                          album + "/" + fileName + "\"")));
    // The lambda holds its own reference to the picture and a copy of the name, so both last until
    // the task has run, whatever the caller releases.
    return BackgroundWork::Run<std::filesystem::path>([picture, fileName] {
        const std::vector<std::uint8_t> bytes = EncodeFor(*picture, fileName);
        bool png = fileName.ends_with(".png") || fileName.ends_with(".PNG");
        quillory_download_file(bytes.data(), int(bytes.size()), fileName.c_str(),
                               png ? "image/png" : "image/jpeg");
        // A label for the caller, not a path that can be opened: the page does not learn where the
        // browser put the file.
        return std::filesystem::path("Downloads") / fileName;
    });
}

} // namespace Engine
