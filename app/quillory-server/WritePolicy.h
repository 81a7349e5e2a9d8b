#pragma once
// The rules for a device's write to its record, kept in the database, so that every server
// process on it applies them alike:
//
// - a record belongs to the device whose secret first wrote it (tree_writers holds the SHA-256
//   of the secret, never the secret);
// - its score rises no faster than play can make it (ScoreLimits, with the time of each
//   record's last write in record_times);
// - a device has one allowance of writes, whatever it writes: a bucket of `writeBurst` that
//   regains `writeRate` a second;
// - a client address makes at most `newRecordsPerHour` new records an hour: secrets are made by
//   the clients themselves, so only the address bounds one that makes a device per record.
//
// The allowances are WriteAllowances. Checks come in that order, and a refused write takes
// nothing from any allowance.
#include "ScoreLimits.h"
#include "WriteAllowances.h"

#include "Engine/Services/JsonTree/JsonTreeStore.h"

#include <memory>
#include <optional>
#include <string>

namespace Quillory::Server {

struct WritePolicySettings {
    double writeBurst = 10;
    double writeRate = 0.5;
    double newRecordsPerHour = 30;
    ScoreLimits scores;
};

// One write to a record under the policy; after a refusal, why.
class RecordGuard : public Engine::WriteGuard {
public:
    struct Refusal {
        int status;
        std::string message;
        int retryAfterSeconds = 0; // 0: none to say
    };

    RecordGuard(const WritePolicySettings& settings, std::string secretHash,
                std::string clientAddress, double now);

    std::vector<std::string> LockNames() const override;
    bool Admit(Engine::SqlSession& session, const Engine::TreePath& path,
               const Engine::TreeJson& value) override;
    void Written(Engine::SqlSession& session, const Engine::TreePath& path,
                 const Engine::TreeJson& value) override;

    // Set once Admit refused.
    const std::optional<Refusal>& Refused() const { return m_refusal; }

private:
    bool Refuse(Refusal refusal);

    const WritePolicySettings& m_settings;
    std::string m_secretHash;
    std::string m_clientAddress;
    double m_now;
    std::optional<Refusal> m_refusal;
};

class WritePolicy {
public:
    static constexpr const char* k_deviceBuckets = "device ";
    static constexpr const char* k_addressBuckets = "address ";

    explicit WritePolicy(WritePolicySettings settings) : m_settings(std::move(settings)) {}

    // Makes the policy's tables; in a transaction of the store's (JsonTreeStore::Maintain).
    void Prepare(Engine::SqlSession& session) const;
    // Forgets the allowances that are full again.
    void Forget(Engine::SqlSession& session, double now) const;
    std::shared_ptr<RecordGuard> Guard(std::string secretHash, std::string clientAddress) const;

    // Seconds of the wall clock, which every process on the database shares.
    static double Now();

private:
    WritePolicySettings m_settings;
};

} // namespace Quillory::Server
