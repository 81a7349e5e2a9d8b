#pragma once
// A resource store over files held in memory, installed for the life of the object, that
// counts how often each resource is read: the readers' caching shows in those counts.
#include "Engine/Services/ResourceStore.h"

#include <map>
#include <string>

namespace ManagerTests {

class MemoryResourceStore : public Engine::ResourceStore {
public:
    // Installs a new store as the resource store and returns it; ResetStore() removes it.
    static MemoryResourceStore& Install();
    static void ResetStore();

    // fileName carries the extension: "Quotes/quote_en.txt".
    void Put(const std::string& fileName, std::string content);
    void Remove(const std::string& fileName);
    int Reads(const std::string& path) const;

    std::optional<Engine::ResourceFile>
    Read(std::string_view path, std::span<const std::string_view> extensions) const override;
    std::vector<std::string> List(std::string_view folder,
                                  std::span<const std::string_view> extensions) const override;

private:
    std::map<std::string, std::string> m_files;
    mutable std::map<std::string, int> m_reads;
};

} // namespace ManagerTests
