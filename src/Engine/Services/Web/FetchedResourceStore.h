#pragma once
// The resource store of the browser build. The page's virtual file system starts without the
// shipped assets: initialising the store fetches, from beside the page, the files that the game
// reads as it needs them into the asset folder (every asset but the level pictures; the web
// build lists them all in assets/files.txt), and the store then reads that folder. The loading
// screen is drawn meanwhile. The level pictures are there by name only (empty files), so that
// the game finds them shipped; each is fetched when shown, through the asset folder's file URL
// (FetchHttpClient.h). A file that cannot be fetched is a missing resource.
#include "Engine/Services/Desktop/FolderResourceStore.h"

namespace Engine {

class FetchedResourceStore : public FolderResourceStore {
public:
    explicit FetchedResourceStore(std::filesystem::path root);

    AsyncOperation<> InitializeAsync() override;

    // The list of the asset files, beside the page; and the folder of the pictures fetched
    // when shown.
    static constexpr const char* k_listFile = "files.txt";
    static constexpr std::string_view k_pictureFolder = "images/";

private:
    void FetchAll(const std::string& list, AsyncOperation<> done);

    std::optional<AsyncOperation<>> m_initialized;
};

} // namespace Engine
