#pragma once
// A photo gallery whose permission and outcome a test chooses: it records what was saved and
// what the player was asked, and answers a permission request with the answer planned for it.
#include "Engine/Services/PhotoGallery.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

class FakePhotoGallery : public Engine::PhotoGallery {
public:
    struct Saved {
        std::shared_ptr<const Engine::Texture> picture;
        std::string album, fileName;
    };

    // Installs a new one as the gallery service.
    static FakePhotoGallery& Install() {
        auto gallery = std::make_unique<FakePhotoGallery>();
        FakePhotoGallery& installed = *gallery;
        Engine::PhotoGallery::Install(std::move(gallery));
        return installed;
    }

    Engine::GalleryPermission permission = Engine::GalleryPermission::Granted;
    // What the settings page leaves the permission at, and what the player answers when asked.
    Engine::GalleryPermission afterSettings = Engine::GalleryPermission::Denied;
    Engine::GalleryPermission answer = Engine::GalleryPermission::Granted;
    bool saveFails = false;

    int settingsOpened = 0;
    int requests = 0;
    std::vector<Saved> saved;

    Engine::GalleryPermission CheckPermission() override { return permission; }
    Engine::AsyncOperation<Engine::GalleryPermission> RequestPermission() override {
        ++requests;
        permission = answer;
        auto operation = Engine::AsyncOperation<Engine::GalleryPermission>::Create();
        operation.SetResult(answer);
        return operation;
    }
    void OpenSettings() override {
        ++settingsOpened;
        permission = afterSettings;
    }
    Engine::AsyncOperation<std::filesystem::path>
    SaveImage(std::shared_ptr<const Engine::Texture> picture, const std::string& album,
              const std::string& fileName) override {
        if (saveFails)
            return Engine::AsyncOperation<std::filesystem::path>::FromError(
                std::make_exception_ptr(std::runtime_error("the disk is full")));
        saved.push_back({std::move(picture), album, fileName});
        auto operation = Engine::AsyncOperation<std::filesystem::path>::Create();
        operation.SetResult(std::filesystem::path("/gallery") / album / fileName);
        return operation;
    }
};

} // namespace TestSupport
