#pragma once
// A folder made read-only, or put on a full disk, while a piece of a test runs.
//
// Tests run as root, which writes through any file mode, so the condition is made as the system
// makes it: in a private mount namespace of a thread of its own, the folder is bound read-only
// over itself, or becomes a small tmpfs that holds its files and is filled up. The namespace
// goes with the thread, and the folder is then as it was before. Where the machine refuses a
// namespace, the errors are injected instead: SQLite's calls on files under the folder fail as
// they fail there (EROFS, ENOSPC). Other writes into the folder are not stopped then.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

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

    // Each kind made each way, the parameters of a ConditionTest.
    using Condition = std::tuple<Kind, Means>;
    static auto EveryCondition() {
        return ::testing::Combine(::testing::Values(Kind::ReadOnly, Kind::Full),
                                  ::testing::Values(Means::Mount, Means::Injection));
    }
    // "ReadOnlyFolderMounted", "FullDiskInjected", ...
    static std::string TestName(const ::testing::TestParamInfo<Condition>& info) {
        return std::string(Name(std::get<0>(info.param))) + Name(std::get<1>(info.param));
    }

private:
    StorageCondition(Kind kind, Means means, std::filesystem::path folder);
    void Mount();

    Kind m_kind;
    Means m_means;
    std::filesystem::path m_folder;
};

// A fixture run once for each condition of its parameter; the mounts are skipped where the
// machine gives no namespace.
template <class Fixture>
class ConditionTest : public Fixture,
                      public ::testing::WithParamInterface<StorageCondition::Condition> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (Means() == StorageCondition::Means::Mount && !StorageCondition::MountsAvailable())
            GTEST_SKIP() << "this machine gives no mount namespace; the injected errors stand in";
    }
    StorageCondition::Kind Kind() const { return std::get<0>(this->GetParam()); }
    StorageCondition::Means Means() const { return std::get<1>(this->GetParam()); }
};

} // namespace TestSupport
