#pragma once
// The share sheet in a browser page: the system's own (navigator.share) where the browser offers
// it for a picture, which needs a secure context; elsewhere the picture is downloaded and the text
// copied to the clipboard where the browser allows it (BrowserFiles.js).
#include "Engine/Services/ShareSheet.h"

#include <map>

namespace Engine {

class BrowserShareSheet : public ShareSheet {
public:
    void Share(const std::string& text, const std::vector<std::uint8_t>& png,
               const std::string& fileName, std::function<void(const Result&)> done) override;

    // The page's answer to share id (BrowserFiles.js).
    static void Finish(int id, int how);
};

} // namespace Engine
