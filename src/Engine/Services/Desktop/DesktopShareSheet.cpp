/*
 * Shares by writing the picture into a folder, copying the text to the clipboard and showing the
 * folder, in that order. A failure of either of the first two throws and done is not called, so
 * callers must be ready for an exception as well as the callback.
 */
#include "Engine/Services/Desktop/DesktopShareSheet.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Clipboard.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/LinkOpener.h"

#include <SDL.h>

#include <fstream>
#include <stdexcept>

namespace Engine {

std::unique_ptr<ShareSheet> ShareSheet::CreateDefault() {
    return std::make_unique<DesktopShareSheet>();
}

std::filesystem::path DesktopShareSheet::Folder() const {
    return DeviceInfo::Instance().PersistentDataPath() / "share";
}

std::string DesktopShareSheet::FolderUrl(const std::filesystem::path& folder) {
    return "file://" + LinkOpener::EscapeDataString(folder.string(), "/");
}

void DesktopShareSheet::Share(const std::string& text, const std::vector<std::uint8_t>& png,
                              const std::string& fileName,
                              std::function<void(const Result&)> done) {
    // The name is the caller's, but only ever a plain file name inside the folder.
    const std::filesystem::path name = std::filesystem::path(fileName).filename();
    // "../x/pic.png" has already been cut to "pic.png", while "pics/" leaves an empty name and is
    // refused here.
    if (name.empty() || name == "." || name == "..")
        throw std::runtime_error("share: not a file name: " + fileName);
    const std::filesystem::path folder = Folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / name;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        // This also catches a folder that could not be created, because the file then fails to
        // open.
        if (!out)
            throw std::runtime_error("share: cannot write " + file.string());
    }
    if (!Clipboard::Instance().SetText(text))
        throw std::runtime_error("share: cannot copy the text to the clipboard");
    // The folder shown is a convenience: the share is done without it.
    if (SDL_OpenURL(FolderUrl(folder).c_str()) != 0)
        Log::Warning(std::string("Could not show the share folder: ") + SDL_GetError());
    if (done)
        done({"Completed", "clipboard"});
}

} // namespace Engine
