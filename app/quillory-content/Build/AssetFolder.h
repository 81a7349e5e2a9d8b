#pragma once
// A folder that a build fills and that appears under its final name only when the build
// succeeded: files go to a sibling working folder, which replaces the final one at the end.
// A failed build leaves the previous folder as it was and removes its working folder.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory::Content {

class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path finalFolder);
    ~AssetFolder();
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& WorkingFolder() const { return m_working; }

    // Writes a file at a path relative to the folder, making its folders.
    void Write(const std::filesystem::path& relative, std::string_view content) const;
    void Write(const std::filesystem::path& relative, std::span<const std::uint8_t> content) const;
    // Rows of tab-separated cells, one a line, no line break after the last (the game's readers
    // take a final line break for one more, empty, row).
    void WriteTable(const std::filesystem::path& relative,
                    const std::vector<std::vector<std::string>>& rows) const;

    // Replaces the final folder with the working one.
    void Commit();

private:
    std::filesystem::path m_final;
    std::filesystem::path m_working;
    bool m_committed = false;
};

} // namespace Halvane::Quillory::Content
