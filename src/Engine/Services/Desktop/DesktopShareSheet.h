#pragma once
// The desktop's form of the share sheet: the text goes to the clipboard and the picture into
// <data folder>/share/, which then opens in the desktop's file manager. It reports "Completed"
// with the app "clipboard" once both are done.
#include "Engine/Services/ShareSheet.h"

namespace Engine {

class DesktopShareSheet : public ShareSheet {
public:
    void Share(const std::string& text, const std::vector<std::uint8_t>& png,
               const std::string& fileName, std::function<void(const Result&)> done) override;
    std::filesystem::path Folder() const override;

    // A file: link to a local folder, each byte outside the unreserved ones and "/"
    // percent-encoded.
    static std::string FolderUrl(const std::filesystem::path& folder);
};

} // namespace Engine
