#pragma once
// The system's share sheet: a text and one picture handed to the app the player picks there.
// A desktop has no share sheet: its form copies the text to the clipboard, writes the picture
// into the share folder of the app's data folder and shows that folder in the file manager.
#include "Engine/Services/Service.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class ShareSheet : public Service<ShareSheet> {
public:
    // What the sheet reports back: its result's name ("Completed", "Cancelled", ...) and the
    // identifier of the app chosen (may be empty).
    struct Result {
        std::string name;
        std::string selectedApp;
    };

    virtual ~ShareSheet() = default;
    static std::unique_ptr<ShareSheet> CreateDefault();

    // Opens the sheet with the text and the picture (PNG bytes, named fileName); done runs on
    // the main thread once the sheet reports back. Throws std::runtime_error when the sheet
    // cannot be opened (done is then never called).
    virtual void Share(const std::string& text, const std::vector<std::uint8_t>& png,
                       const std::string& fileName, std::function<void(const Result&)> done) = 0;

    // Where shared pictures are left, on systems whose form keeps them; empty elsewhere.
    virtual std::filesystem::path Folder() const { return {}; }
};

} // namespace Engine
