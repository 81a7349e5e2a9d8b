/*
 * Decides whether a device may write a record, and keeps the bookkeeping for that decision in the
 * caller's transaction. WritePolicy makes one RecordGuard per write, with the time fixed at that
 * moment. Admit reads the owner, last write time, score and device bucket in one query, then
 * either keeps a refusal or claims a new record and stores the lowered bucket. Written sets the
 * time from which the next score check on that path measures.
 */
#include "WritePolicy.h"

#include <chrono>
#include <cmath>

namespace Quillory::Server {

namespace {

using Engine::SqlRow;

bool SameText(std::string_view a, std::string_view b) {
    // Compared in full whatever the content, so timing does not tell how much of a hash matched.
    if (a.size() != b.size())
        return false;
    // Gathers the differing bits of every byte pair; it stays zero only if all are equal. Only a
    // difference in length ends the comparison early.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

Allowance DeviceAllowance(const WritePolicySettings& settings) {
    return {settings.writeBurst, settings.writeRate};
}

// The burst is a whole hour's worth: at 30 an hour, 30 new records can come at once, and then a
// token returns about every 120 seconds.
Allowance AddressAllowance(const WritePolicySettings& settings) {
    return {settings.newRecordsPerHour, settings.newRecordsPerHour / 3600};
}

} // namespace

// Keeps a reference to the settings, which must outlive the guard.
RecordGuard::RecordGuard(const WritePolicySettings& settings, std::string secretHash,
                         std::string clientAddress, double now)
    : m_settings(settings), m_secretHash(std::move(secretHash)),
      m_clientAddress(std::move(clientAddress)), m_now(now) {}

// The lock is per secret, not per record, so two writes by one device to different paths still
// take turns. Admit needs this because it reads the bucket and later overwrites it with a plain
// Store.
std::vector<std::string> RecordGuard::LockNames() const {
    return {WritePolicy::k_deviceBuckets + m_secretHash};
}

// Returns false so that Admit can record the reason and leave in one statement.
bool RecordGuard::Refuse(Refusal refusal) {
    m_refusal = std::move(refusal);
    return false;
}

bool RecordGuard::Admit(Engine::SqlSession& session, const Engine::TreePath& path,
                        const Engine::TreeJson& value) {
    m_refusal.reset(); // a batch that failed may run again
    // All the write needs to know, in one statement: the record's owner, time and score, and
    // the device's allowance (which the device's lock keeps to this transaction).
    const std::string device = WritePolicy::k_deviceBuckets + m_secretHash;
    std::optional<std::string> owner;
    std::optional<double> writtenAt, previous, tokens;
    double updated = 0;
    // The one-row subquery r makes the query return a row even when every joined table lacks the
    // path; the missing parts are then null. The score is looked up as its own leaf, at the
    // record's path plus "/score".
    session.Execute("SELECT w.writer_hash, t.written_at, l.value, a.tokens, a.updated "
                    "FROM (SELECT CAST(? AS TEXT) AS path) AS r "
                    "LEFT JOIN tree_writers AS w ON w.path = r.path "
                    "LEFT JOIN record_times AS t ON t.path = r.path "
                    "LEFT JOIN tree_leaves AS l ON l.path = ? "
                    "LEFT JOIN write_allowances AS a ON a.bucket = ?",
                    {path.Text(), path.Text() + "/score", device}, [&](const SqlRow& row) {
                        auto number = [&](int column) {
                            return row.IsNull(column)
                                       ? std::nullopt
                                       : std::optional(std::stod(std::string(row.Text(column))));
                        };
                        if (!row.IsNull(0))
                            owner = std::string(row.Text(0));
                        writtenAt = number(1);
                        if (!row.IsNull(2)) {
                            // The last argument turns parse exceptions off: text that does not
                            // parse is simply not a number, and previous stays empty.
                            auto score = Engine::TreeJson::parse(row.Text(2), nullptr, false);
                            if (score.is_number())
                                previous = score.get<double>();
                        }
                        tokens = number(3);
                        updated = number(4).value_or(0);
                    });
    // No owner means the path is unclaimed, and this write may claim it further down.
    if (owner && !SameText(*owner, m_secretHash))
        return Refuse({403, "/" + path.Text() + " belongs to another device"});
    auto score = value.is_object() ? value.find("score") : value.end();
    // A stored score counts only together with a write time; without one the record is treated as
    // new, with no previous score and zero seconds elapsed. A record written at 1000 and written
    // again at 1060 has 60 seconds to account for.
    const double highest = m_settings.scores.Highest(writtenAt ? previous : std::nullopt,
                                                     m_now - writtenAt.value_or(m_now));
    // The limit is rounded down for the message, so the number named is itself within it: 1234.7
    // is reported as 1234.
    if (score != value.end() && score->is_number() && score->get<double>() > highest)
        return Refuse({422, "the score rises faster than play can make it: at most " +
                                std::to_string(std::int64_t(std::floor(highest))) + " now"});
    const Allowance deviceAllowance = DeviceAllowance(m_settings);
    // Only computed here and stored at the end, so a refusal by the address allowance leaves the
    // device's bucket untouched. With the default rate, 0.2 tokens from 2 seconds ago are 1.2 now,
    // and 0.2 remain after the write.
    const double left = deviceAllowance.TokensAt(tokens, updated, m_now);
    if (left < 1)
        return Refuse({429, "too many writes from this device; try again later",
                       deviceAllowance.RetryAfterSeconds()});
    // Comes after every other check because Take spends the address's token at once. Devices
    // behind one address hold different locks, so this bucket needs Take's single statement rather
    // than a read and a Store.
    if (!owner) {
        const Allowance addressAllowance = AddressAllowance(m_settings);
        if (!WriteAllowances::Take(session, WritePolicy::k_addressBuckets + m_clientAddress,
                                   addressAllowance, m_now))
            return Refuse({429, "too many new records from this address; try again later",
                           addressAllowance.RetryAfterSeconds()});
        // Has no conflict clause on purpose of the key: a second claim on the same path fails
        // instead of replacing the owner.
        session.Execute("INSERT INTO tree_writers (path, writer_hash) VALUES (?, ?)",
                        {path.Text(), m_secretHash});
    }
    WriteAllowances::Store(session, device, left - 1, m_now);
    return true;
}

// Stores the guard's own time, the same one Admit measured with, so no interval between two writes
// is counted twice or lost.
void RecordGuard::Written(Engine::SqlSession& session, const Engine::TreePath& path,
                          const Engine::TreeJson&) {
    session.Execute("INSERT INTO record_times (path, written_at) VALUES (?, ?) "
                    "ON CONFLICT (path) DO UPDATE SET written_at = excluded.written_at",
                    {path.Text(), m_now});
}

// Can be run at every start, since existing tables are left alone. The "C" collation makes
// PostgreSQL compare paths byte by byte, as SQLite does by default.
void WritePolicy::Prepare(Engine::SqlSession& session) const {
    const bool postgres = session.IsPostgres();
    const std::string text = postgres ? "TEXT COLLATE \"C\"" : "TEXT";
    const std::string withoutRowid = postgres ? "" : " WITHOUT ROWID";
    session.Execute("CREATE TABLE IF NOT EXISTS tree_writers (path " + text +
                    " PRIMARY KEY, writer_hash TEXT NOT NULL)" + withoutRowid);
    session.Execute("CREATE TABLE IF NOT EXISTS record_times (path " + text +
                    " PRIMARY KEY, written_at " + (postgres ? "DOUBLE PRECISION" : "REAL") +
                    " NOT NULL)" + withoutRowid);
    WriteAllowances::Prepare(session);
}

// Whether a bucket is full depends on its burst and rate, so each prefix must go with the
// allowance that Admit uses for it.
void WritePolicy::Forget(Engine::SqlSession& session, double now) const {
    WriteAllowances::Forget(session, k_deviceBuckets, DeviceAllowance(m_settings), now);
    WriteAllowances::Forget(session, k_addressBuckets, AddressAllowance(m_settings), now);
}

// The guard refers to this policy's settings, so the policy must outlive it.
std::shared_ptr<RecordGuard> WritePolicy::Guard(std::string secretHash,
                                                std::string clientAddress) const {
    return std::make_shared<RecordGuard>(m_settings, std::move(secretHash),
                                         std::move(clientAddress), Now());
}

// Fractions of a second are kept, as they earn tokens too: half a second at rate 0.5 is a quarter
// of a token.
double WritePolicy::Now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace Quillory::Server
