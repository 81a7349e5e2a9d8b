/*
 * Fills the asset folder over HTTP so that the inherited folder store can read it. InitializeAsync
 * fetches the list of files, and FetchAll then requests every listed file at once, except the
 * pictures, which become empty placeholders. The operation completes when the last request has
 * answered, and failures are logged without failing it. Resources read before then may be missing.
 */
#include "Engine/Services/Web/FetchedResourceStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/WholeFile.h"

#include <memory>
#include <sstream>

namespace Engine {

std::unique_ptr<ResourceStore> ResourceStore::CreateDefault() {
    return std::make_unique<FetchedResourceStore>(DeviceInfo::Instance().AssetFolder());
}

namespace {

constexpr std::chrono::milliseconds k_timeout{60000};

// Returns the folder it was given, so the constructor can create the root before the base class
// receives it. Errors are ignored here.
std::filesystem::path MadeFolder(std::filesystem::path folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

FetchedResourceStore::FetchedResourceStore(std::filesystem::path root)
    : FolderResourceStore(MadeFolder(std::move(root))) {}

AsyncOperation<> FetchedResourceStore::InitializeAsync() {
    // Later calls share the first operation, so the assets are fetched once, even while that fetch
    // is still running.
    if (m_initialized)
        return *m_initialized;
    auto done = AsyncOperation<>::Create();
    m_initialized = done;
    HttpClient::Instance()
        .Get(HttpClient::FileUrl(Root() / k_listFile), k_timeout)
        .ContinueWith([this, done](const AsyncOperation<HttpResponse>& list) {
            if (!list.IsSucceeded()) {
                Log::Error("assets: the list of files cannot be fetched; the game has no assets");
                auto failed = done;
                // Completes normally, so a caller waiting for the store goes on without assets.
                // The copy is needed because the captured operation is const in this lambda.
                failed.SetResult();
                return;
            }
            const auto& body = list.Result().body;
            FetchAll(std::string(body.begin(), body.end()), done);
        });
    return done;
}

void FetchedResourceStore::FetchAll(const std::string& list, AsyncOperation<> done) {
    std::vector<std::string> paths;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            paths.push_back(line);
    // Creates an empty file for each picture and drops it from the list, so "images/a.png" can be
    // found by name but is not downloaded here.
    std::erase_if(paths, [this](const std::string& path) {
        if (!path.starts_with(k_pictureFolder))
            return false;
        std::filesystem::path name = Root() / path;
        MadeFolder(name.parent_path());
        WriteWholeFile(name, std::string_view());
        return true;
    });
    // Counts the answers still due, shared by all continuations. It starts at the full number, so
    // an early answer cannot end the count too soon.
    auto left = std::make_shared<std::size_t>(paths.size());
    // With nothing to fetch no continuation would run, and the operation would never complete.
    if (paths.empty())
        done.SetResult();
    for (const std::string& path : paths) {
        std::filesystem::path file = Root() / path;
        HttpClient::Instance()
            .Get(HttpClient::FileUrl(file), k_timeout)
            .ContinueWith([file, left, done](const AsyncOperation<HttpResponse>& fetched) mutable {
                // The comma makes the folder first and then yields the result of the write.
                if (!fetched.IsSucceeded() ||
                    !(MadeFolder(file.parent_path()), WriteWholeFile(file, fetched.Result().body)))
                    Log::Warning("assets: cannot fetch " + file.string());
                // Failed files count too: with three paths the count goes 2, 1, 0, and the last
                // answer completes the operation.
                if (--*left == 0)
                    done.SetResult();
            });
    }
}

} // namespace Engine
