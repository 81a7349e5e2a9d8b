#pragma once
// Allowances as token buckets in the table write_allowances(bucket, tokens, updated), so that
// every server process on one database shares them: a bucket holds up to `burst` tokens and
// regains `rate` a second (`updated` in seconds of the wall clock); each use takes one. A
// bucket not in the table is full. Every call runs in the caller's transaction; taking a token
// locks the bucket's row until it commits.
#include "Engine/Services/JsonTree/SqlSession.h"

#include <string>

namespace Quillory::Server {

struct Allowance {
    double burst;
    double rate; // tokens regained a second

    // Seconds until an empty bucket holds a token again (at least 1).
    int RetryAfterSeconds() const;
};

class WriteAllowances {
public:
    static void Prepare(Engine::SqlSession& session);
    // Takes a token from the bucket; false, taking nothing, when it has less than one.
    static bool Take(Engine::SqlSession& session, const std::string& bucket,
                     const Allowance& allowance, double now);
    // Puts back a token taken in this transaction.
    static void GiveBack(Engine::SqlSession& session, const std::string& bucket);
    // Forgets the buckets whose names start with the prefix and that are full again.
    static void Forget(Engine::SqlSession& session, const std::string& prefix,
                       const Allowance& allowance, double now);
};

} // namespace Quillory::Server
