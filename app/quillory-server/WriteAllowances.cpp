/*
 * Keeps token buckets in a table without any timer: a bucket's refill is worked out from the time
 * since its last update whenever it is looked at. The sum is written twice and must stay the same
 * in both places, in SQL for Take and in TokensAt for a caller that reads the row itself and then
 * calls Store. Forget deletes rows that have refilled, which changes no answer because a missing
 * row counts as full.
 */
#include "WriteAllowances.h"

#include <algorithm>
#include <cmath>

namespace Quillory::Server {

namespace {

// What a stored bucket holds at the time written (excluded.updated), at most the burst: two
// parameters, the burst and the rate.
std::string Refilled(const Engine::SqlSession& session) {
    // With two arguments, SQLite's min and max are scalar functions like LEAST and GREATEST, not
    // aggregates.
    const std::string least = session.IsPostgres() ? "LEAST" : "min";
    const std::string greatest = session.IsPostgres() ? "GREATEST" : "max";
    return least + "(?, write_allowances.tokens + " + greatest +
           "(excluded.updated - write_allowances.updated, 0) * ?)";
}

} // namespace

// A rate of 0.5 gives 2 seconds; a rate of 4 gives 0.25, rounded up to 1. A rate of zero would
// divide by zero, so it answers an hour.
int Allowance::RetryAfterSeconds() const {
    return rate > 0 ? std::max(1, int(std::ceil(1 / rate))) : 3600;
}

// Time that runs backwards counts as zero, so a clock set back takes no tokens away. With burst 10
// and rate 0.5, 3 tokens after 4 seconds are 5, and after a minute 10.
double Allowance::TokensAt(std::optional<double> tokens, double updated, double now) const {
    return tokens ? std::min(burst, *tokens + std::max(now - updated, 0.0) * rate) : burst;
}

void WriteAllowances::Prepare(Engine::SqlSession& session) {
    const bool postgres = session.IsPostgres();
    session.Execute(std::string("CREATE TABLE IF NOT EXISTS write_allowances (bucket ") +
                    (postgres ? "TEXT COLLATE \"C\"" : "TEXT") + " PRIMARY KEY, tokens " +
                    (postgres ? "DOUBLE PRECISION" : "REAL") + " NOT NULL, updated " +
                    (postgres ? "DOUBLE PRECISION" : "REAL") + " NOT NULL)" +
                    (postgres ? "" : " WITHOUT ROWID"));
}

bool WriteAllowances::Take(Engine::SqlSession& session, const std::string& bucket,
                           const Allowance& allowance, double now) {
    // One statement decides and takes, under the row's lock, whatever other processes do.
    const std::string refilled = Refilled(session);
    // RETURNING gives a row only when the insert or the update happened. With rate 0.5, 0.4 tokens
    // after 1 second make 0.9: the WHERE fails, no row comes back and the stored time stays, so
    // the refill goes on counting from it.
    bool taken = false;
    session.Execute("INSERT INTO write_allowances (bucket, tokens, updated) VALUES (?, ?, ?) "
                    "ON CONFLICT (bucket) DO UPDATE SET tokens = " +
                        refilled + " - 1, updated = excluded.updated WHERE " + refilled +
                        " >= 1 RETURNING tokens",
                    {bucket, allowance.burst - 1, now, allowance.burst, allowance.rate,
                     allowance.burst, allowance.rate},
                    [&](const Engine::SqlRow&) { taken = true; });
    return taken;
}

void WriteAllowances::Store(Engine::SqlSession& session, const std::string& bucket, double tokens,
                            double now) {
    session.Execute("INSERT INTO write_allowances (bucket, tokens, updated) VALUES (?, ?, ?) "
                    "ON CONFLICT (bucket) DO UPDATE SET tokens = excluded.tokens, "
                    "updated = excluded.updated",
                    {bucket, tokens, now});
}

void WriteAllowances::Forget(Engine::SqlSession& session, const std::string& prefix,
                             const Allowance& allowance, double now) {
    // Names from the prefix up to the prefix with its last byte raised by one.
    std::string end = prefix;
    // For "device " the end is "device!", as '!' follows the space. The prefix must not be empty,
    // and the range relies on the column comparing by bytes.
    end.back() = char(end.back() + 1);
    session.Execute("DELETE FROM write_allowances WHERE bucket >= ? AND bucket < ? AND "
                    "tokens + (? - updated) * ? >= ?",
                    {prefix, end, now, allowance.rate, allowance.burst});
}

} // namespace Quillory::Server
