/*
 * Stores pictures in album folders below one base folder, which CreateDefault takes from the
 * user's desktop settings. SaveImage checks the names before it returns and leaves encoding and
 * writing to BackgroundWork. A refused name and a failed write therefore both reach the caller
 * through the returned operation, not as a direct throw.
 */
#include "Engine/Services/Desktop/FolderPhotoGallery.h"

#include "Engine/Services/Desktop/ChildProcess.h"
#include "Engine/Services/WholeFile.h"
#include "Engine/Tasks/BackgroundWork.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine {

std::unique_ptr<PhotoGallery> PhotoGallery::CreateDefault() {
    return std::make_unique<FolderPhotoGallery>(FolderPhotoGallery::UserPicturesFolder());
}

namespace {

// An empty HOME counts as unset, and the account database is asked next. With neither, the path is
// empty and UserPicturesFolder can end at the relative "Pictures".
std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    return {};
}

} // namespace

std::filesystem::path FolderPhotoGallery::UserPicturesFolder() {
    const std::filesystem::path home = HomeFolder();
    if (auto answer = ReadProcessOutput({"xdg-user-dir", "PICTURES"})) {
        while (!answer->empty() && (answer->back() == '\n' || answer->back() == '\r'))
            answer->pop_back();
        // Without a pictures folder of its own the tool answers the home folder.
        std::filesystem::path folder = *answer;
        // Normalizing makes "/home/./user" equal to "/home/user". An empty or relative answer also
        // falls through to the default.
        if (folder.is_absolute() && folder.lexically_normal() != home.lexically_normal())
            return folder;
    }
    return home / "Pictures";
}

AsyncOperation<GalleryPermission> FolderPhotoGallery::RequestPermission() {
    auto operation = AsyncOperation<GalleryPermission>::Create();
    operation.SetResult(GalleryPermission::Granted);
    return operation;
}

AsyncOperation<std::filesystem::path>
FolderPhotoGallery::SaveImage(std::shared_ptr<const Texture> picture, const std::string& album,
                              const std::string& fileName) {
    if (!picture || !IsPlainFileName(album) || !IsPlainFileName(fileName))
        return AsyncOperation<std::filesystem::path>::FromError(
            std::make_exception_ptr(std::invalid_argument("the gallery keeps no picture named \"" +
                                                          album + "/" + fileName + "\"")));
    const std::filesystem::path folder = m_folder / album;
    // Everything is captured by value: the shared pointer keeps the texture alive until it is
    // encoded, and the task needs nothing from the gallery itself.
    return BackgroundWork::Run<std::filesystem::path>([picture, folder, fileName] {
        const std::vector<std::uint8_t> bytes = EncodeFor(*picture, fileName);
        const std::filesystem::path target = folder / fileName;
        if (!WriteWholeFile(target, bytes))
            throw std::runtime_error("could not write " + target.string());
        return target;
    });
}

} // namespace Engine
