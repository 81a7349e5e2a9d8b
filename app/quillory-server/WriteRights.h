#pragma once
// Who may write what. The only writable place is a device's own leaderboard record,
// leaderboard_v2/alltime/<key>; everything else is read-only. A write names its writer with
// "Authorization: Bearer <secret>"; the server keeps only the SHA-256 of the secret, bound to
// the record by its first write (see JsonTreeStore::Write).
#include "Engine/Services/JsonTree/TreePath.h"

#include <string>
#include <string_view>

namespace Quillory::Server {

class WriteRights {
public:
    static bool IsWritable(const Engine::TreePath& path);
    // The secret of an Authorization header; empty when there is none or it is malformed
    // (16 to 256 characters of the token alphabet).
    static std::string BearerSecret(std::string_view authorization);
    // Lower-case hexadecimal SHA-256 of the secret.
    static std::string SecretHash(std::string_view secret);
};

} // namespace Quillory::Server
