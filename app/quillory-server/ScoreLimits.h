#pragma once
// How fast an honest player's score can rise. A record's first score is at most `ceiling`;
// after that a score rises at most by `burst` plus `rate` points a second since the record's
// previous write; it may always fall. The content build works the figures out from the game's
// own (ScoreLimits.json beside the assets): what the largest level pays, how fast a level can be
// solved, what a replay pays, and what a player could make in months of play without writing.
#include <filesystem>
#include <optional>

namespace Quillory::Server {

struct ScoreLimits {
    static constexpr const char* k_fileName = "ScoreLimits.json";

    double burst = 0;
    double rate = 0;
    double ceiling = 0;

    // The highest score the record may have now.
    double Highest(std::optional<double> previous, double secondsSincePrevious) const;

    // Throws std::runtime_error, saying what is wrong, when the file cannot be read.
    static ScoreLimits Read(const std::filesystem::path& file);
};

} // namespace Quillory::Server
