/*
 * Finds resources by a path without extension below one root folder. Read and List both pass the
 * caller's path through IsInsideFolder before touching the disk, and a refused path gives the same
 * empty result as a missing one. List returns names with their folder and without extension, so
 * each can go back to Read with the same extensions.
 */
#include "Engine/Services/Desktop/FolderResourceStore.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/WholeFile.h"

#include <algorithm>

namespace Engine {

// The browser build's default fetches the files first (Web/FetchedResourceStore.h).
#ifndef __EMSCRIPTEN__
std::unique_ptr<ResourceStore> ResourceStore::CreateDefault() {
    return std::make_unique<FolderResourceStore>(DeviceInfo::Instance().AssetFolder());
}
#endif

namespace {

// Resource paths come partly from saved data: none may reach outside the asset folder.
bool IsInsideFolder(std::string_view path) {
    // The system's file calls stop at a NUL, so the file opened would not be the path checked
    // here.
    if (path.find('\0') != std::string_view::npos)
        return false;
    std::filesystem::path relative(path);
    // Joining an absolute path with operator/ would discard m_root altogether.
    if (relative.has_root_path())
        return false;
    // Whole parts are compared: "a/../b" is refused, while "a..b" passes.
    return std::none_of(relative.begin(), relative.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

bool HasExtension(const std::filesystem::path& file, std::span<const std::string_view> extensions) {
    std::string extension = file.extension().string();
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

} // namespace

FolderResourceStore::FolderResourceStore(std::filesystem::path root) : m_root(std::move(root)) {
    std::error_code error;
    // A missing folder is only logged; the store still exists and its lookups find nothing.
    if (!std::filesystem::is_directory(m_root, error))
        Log::Error("Asset folder not found: " + m_root.string());
}

std::optional<ResourceFile>
FolderResourceStore::Read(std::string_view path,
                          std::span<const std::string_view> extensions) const {
    if (path.empty() || !IsInsideFolder(path))
        return std::nullopt;
    // The order of extensions is the priority: given ".png" then ".jpg", the PNG wins when both
    // exist. A file that cannot be read gives way to the next extension.
    for (std::string_view extension : extensions) {
        std::filesystem::path file = m_root / path;
        file += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        if (auto bytes = ReadWholeFile(file))
            return ResourceFile{file.stem().string(), std::string(extension), std::move(*bytes)};
    }
    return std::nullopt;
}

std::vector<std::string>
FolderResourceStore::List(std::string_view folder,
                          std::span<const std::string_view> extensions) const {
    // "icons/" and "icons" must yield the same prefix; "/" alone shrinks to the root folder.
    while (folder.ends_with('/'))
        folder.remove_suffix(1);
    std::vector<std::string> names;
    if (!IsInsideFolder(folder))
        return names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(m_root / folder, error), end;
         !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) && HasExtension(entry->path(), extensions))
            names.push_back(entry->path().stem().string());
    // Directory order is unspecified, and unique drops only neighbours: "a.jpg" and "a.png" become
    // one "a".
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (std::string& name : names)
        name = prefix + name;
    return names;
}

} // namespace Engine
