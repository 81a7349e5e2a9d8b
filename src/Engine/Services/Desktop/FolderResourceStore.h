#pragma once
// The resource store over a folder of the file system (the shipped-asset folder on desktop).
#include "Engine/Services/ResourceStore.h"

#include <filesystem>

namespace Engine {

class FolderResourceStore : public ResourceStore {
public:
    explicit FolderResourceStore(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }

    std::optional<ResourceFile> Read(std::string_view path,
                                     std::span<const std::string_view> extensions) const override;
    std::vector<std::string> List(std::string_view folder,
                                  std::span<const std::string_view> extensions) const override;

private:
    std::filesystem::path m_root;
};

} // namespace Engine
