#pragma once
// The shape a leaderboard record must have to be stored:
//   {"score": <integer 0 … k_maxScore>, "data": {"username": <text>, "type": <integer>}}
// with nothing else in it, the name 1 to k_maxNameCharacters characters long and acceptable to
// show to other players (DisplayName).
#include "Engine/Services/JsonTree/JsonTreeStore.h"

#include <cstdint>
#include <string>

namespace Quillory::Server {

class RecordShape {
public:
    static constexpr std::int64_t k_maxScore = 1'000'000'000;
    static constexpr std::size_t k_maxNameCharacters = 64;
    // Larger bodies are refused before they are read.
    static constexpr std::size_t k_maxBodyBytes = 4096;

    // Empty when the record fits, else what is wrong with it.
    static std::string Problem(const Engine::TreeJson& record);
};

} // namespace Quillory::Server
