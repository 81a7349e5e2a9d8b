#pragma once
// The resource store of the browser build. The page's virtual file system starts without the
// shipped assets: initialising the store fetches, from beside the page, the files that the game
// reads as it needs them (every asset but the level pictures, listed in assets/files.txt by the
// web build) into the asset folder, and the store then reads that folder. The loading screen is
// drawn meanwhile. The level pictures are fetched one by one when shown (FetchHttpClient.h).
// A file that cannot be fetched is a missing resource.
#include "Engine/Services/Desktop/FolderResourceStore.h"

namespace Engine {

class FetchedResourceStore : public FolderResourceStore {
public:
    explicit FetchedResourceStore(std::filesystem::path root);

    AsyncOperation<> InitializeAsync() override;

    // The list of the files fetched first, beside the page.
    static constexpr const char* k_listFile = "files.txt";

private:
    void FetchAll(const std::string& list, AsyncOperation<> done);

    std::optional<AsyncOperation<>> m_initialized;
};

} // namespace Engine
