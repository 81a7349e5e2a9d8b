/*
 * Serves resources from a map of file names to contents and counts the requests by path. Put() and
 * Remove() change the map, while Read() and List() answer from it as it stands at the time of the
 * call.
 */
#include "MemoryResourceStore.h"

#include <filesystem>

namespace ManagerTests {

MemoryResourceStore& MemoryResourceStore::Install() {
    auto store = std::make_unique<MemoryResourceStore>();
    // Take the reference before the move, which leaves the pointer empty; the object itself stays
    // where it is.
    MemoryResourceStore& installed = *store;
    Engine::ResourceStore::Install(std::move(store));
    return installed;
}

void MemoryResourceStore::ResetStore() {
    Engine::ResourceStore::Reset();
}

void MemoryResourceStore::Put(const std::string& fileName, std::string content) {
    m_files[fileName] = std::move(content);
}

void MemoryResourceStore::Remove(const std::string& fileName) {
    m_files.erase(fileName);
}

int MemoryResourceStore::Reads(const std::string& path) const {
    // A path that was not requested has no entry and counts as 0.
    const auto found = m_reads.find(path);
    return found == m_reads.end() ? 0 : found->second;
}

std::optional<Engine::ResourceFile>
MemoryResourceStore::Read(std::string_view path,
                          std::span<const std::string_view> extensions) const {
    // Counted before the lookup, so a miss counts too. The key has no extension: "CategoryList",
    // not "CategoryList.txt".
    ++m_reads[std::string(path)];
    // The caller's order decides: the first extension with a file wins.
    for (std::string_view extension : extensions) {
        const auto found = m_files.find(std::string(path) + std::string(extension));
        if (found != m_files.end()) {
            const std::string name = std::filesystem::path(std::string(path)).filename().string();
            return Engine::ResourceFile{
                name, std::string(extension), {found->second.begin(), found->second.end()}};
        }
    }
    return std::nullopt;
}

std::vector<std::string>
MemoryResourceStore::List(std::string_view folder,
                          std::span<const std::string_view> extensions) const {
    std::vector<std::string> paths;
    for (const auto& [fileName, content] : m_files) {
        const std::filesystem::path file(fileName);
        // Only direct children match; files in deeper folders are passed over.
        if (file.parent_path() != folder)
            continue;
        for (std::string_view extension : extensions) {
            if (file.extension() == extension)
                paths.push_back((file.parent_path() / file.stem()).string());
        }
    }
    return paths;
}

} // namespace ManagerTests
