#pragma once
// A folder made read-only, or put on a full disk, while a piece of a test runs.
//
// Tests run as root, which writes through any file mode, so the condition is made as the system
// makes it: in a private mount namespace of a thread of its own, the folder is bound read-only
// over itself, or becomes a small tmpfs that holds its files and is filled up. The namespace
// goes with the thread, and the folder is then as it was before. Where the machine refuses a
// namespace, the errors are injected instead: SQLite's calls on files under the folder fail as
// they fail there (EROFS, ENOSPC). Other writes into the folder are not stopped then.
#include <filesystem>
#include <functional>
#include <string>

namespace TestSupport {

class StorageCondition {
public:
    enum class Kind { ReadOnly, Full };
    enum class Means { Mount, Injection };

    // Whether this machine gives a thread a mount namespace of its own.
    static bool MountsAvailable();
    // Runs body with the folder in the condition (on a thread of its own with Means::Mount)
    // and waits for it to end.
    static void Run(Kind kind, Means means, const std::filesystem::path& folder,
                    const std::function<void(StorageCondition&)>& body);

    // Ends the condition within body, as a player who frees some space: the folder can be
    // written again.
    void Lift();
    // Brings it back.
    void Impose();

    static const char* Name(Kind kind);
    static const char* Name(Means means);

private:
    StorageCondition(Kind kind, Means means, std::filesystem::path folder);
    void Mount();

    Kind m_kind;
    Means m_means;
    std::filesystem::path m_folder;
};

} // namespace TestSupport
