/*
 * Derives score limits from the level scores and the game configuration, and returns them as JSON
 * text together with the inputs they came from. The burst and the rate rest on the best single
 * solve, the ceiling on solving every level once and then replaying at the fastest pace.
 */
#include "ScoreLimitsWriter.h"

#include "Game/Common/GameConfig.h"
#include "Tessivar/Utils/JsonExtensions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Halvane::Quillory::Content {

std::string ScoreLimitsWriter::Figures(const std::vector<int>& levelScores,
                                       std::string_view gameConfigJson) {
    GameConfig config;
    if (!Tessivar::Utils::JsonExtensions::TryParseJson(gameConfigJson, config))
        throw std::runtime_error("the game configuration record does not parse");
    // max_element returns the end iterator for an empty list, which must not be read.
    const double largestLevel =
        levelScores.empty() ? 0 : *std::max_element(levelScores.begin(), levelScores.end());
    const double firstSolves = std::accumulate(levelScores.begin(), levelScores.end(), 0.0);
    const double replay = config.RewardReplayScore;
    // With level scores 100 and 250 and a replay score of 40, this is 250 and firstSolves is 350.
    const double bestSolve = std::max(largestLevel, replay);
    const double offlineSolves =
        double(k_offlineDays) * k_playHoursPerDay * 3600 / k_fastestSolveSeconds;
    // ordered_json keeps the keys in the order written here.
    return nlohmann::ordered_json{
        {"ScoreBurst", k_burstLevels * bestSolve},
        {"ScoreRate", bestSolve / k_fastestSolveSeconds},
        {"ScoreCeiling", firstSolves + replay * offlineSolves},
        {"LargestLevelScore", largestLevel},
        {"FirstSolveScores", firstSolves},
        {"ReplayScore", replay},
        {"FastestSolveSeconds", k_fastestSolveSeconds},
        {"OfflineDays", k_offlineDays},
        {"PlayHoursPerDay", k_playHoursPerDay},
    }
        .dump(4);
}

} // namespace Halvane::Quillory::Content
