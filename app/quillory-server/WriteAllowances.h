#pragma once
// Allowances as token buckets in the table write_allowances(bucket, tokens, updated), so that
// every server process on one database shares them: a bucket holds up to `burst` tokens and
// regains `rate` a second (`updated` in seconds of the wall clock); each use takes one. A
// bucket not in the table is full. Every call runs in the caller's transaction.
#include "Engine/Services/JsonTree/SqlSession.h"

#include <optional>
#include <string>

namespace Quillory::Server {

struct Allowance {
    double burst;
    double rate; // tokens regained a second

    // Seconds until an empty bucket holds a token again (at least 1).
    int RetryAfterSeconds() const;
    // What a bucket that held `tokens` at `updated` holds at `now` (none kept: full).
    double TokensAt(std::optional<double> tokens, double updated, double now) const;
};

class WriteAllowances {
public:
    static void Prepare(Engine::SqlSession& session);
    // Takes a token from a bucket that other transactions may take from at the same time: one
    // statement decides and takes, under the row's lock. False, taking nothing, when it holds
    // less than one.
    static bool Take(Engine::SqlSession& session, const std::string& bucket,
                     const Allowance& allowance, double now);
    // Stores what a bucket holds now, for a bucket that the caller's locks keep to this
    // transaction (read with the rest of what it needs).
    static void Store(Engine::SqlSession& session, const std::string& bucket, double tokens,
                      double now);
    // Forgets the buckets whose names start with the prefix and that are full again.
    static void Forget(Engine::SqlSession& session, const std::string& prefix,
                       const Allowance& allowance, double now);
};

} // namespace Quillory::Server
