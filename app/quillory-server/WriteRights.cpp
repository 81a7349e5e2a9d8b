/*
 * Decides which paths accept writes and who is writing: BearerSecret takes the secret out of the
 * Authorization header, and SecretHash turns it into the hex digest that identifies the writer.
 * Nothing is kept between calls.
 */
#include "WriteRights.h"

#include <openssl/evp.h>

#include <cctype>

namespace Quillory::Server {

bool WriteRights::IsWritable(const Engine::TreePath& path) {
    const auto& keys = path.Keys();
    // Exactly three keys: leaderboard_v2/alltime/x passes, but the list itself and anything below
    // a record do not.
    return keys.size() == 3 && keys[0] == "leaderboard_v2" && keys[1] == "alltime";
}

std::string WriteRights::BearerSecret(std::string_view authorization) {
    constexpr std::string_view scheme = "Bearer ";
    if (authorization.size() < scheme.size())
        return {};
    // The scheme is compared without regard to case, so "bearer " is accepted too.
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(authorization[i])) !=
            std::tolower(static_cast<unsigned char>(scheme[i])))
            return {};
    std::string_view secret = authorization.substr(scheme.size());
    if (secret.size() < 16 || secret.size() > 256)
        return {};
    for (unsigned char c : secret)
        if (!std::isalnum(c) && std::string_view("-._~+/=").find(char(c)) == std::string_view::npos)
            return {};
    return std::string(secret);
}

std::string WriteRights::SecretHash(std::string_view secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr);
    constexpr char digits[] = "0123456789abcdef";
    std::string hash;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half comes first: byte 0x3F becomes "3f", and the 32 bytes of SHA-256 give 64
        // characters.
        hash += digits[digest[i] >> 4];
        hash += digits[digest[i] & 0xF];
    }
    return hash;
}

} // namespace Quillory::Server
