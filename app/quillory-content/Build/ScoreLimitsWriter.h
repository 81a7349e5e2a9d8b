#pragma once
// The figures by which quillory-server tells a score that play can make from one that it
// cannot (ScoreLimits.json in the assets folder; the server's --score-limits), worked out from
// what the game pays: a level's own score on its first solve, RewardReplayScore of the game
// configuration on every solve after that.
//
//   ScoreRate     the most a level pays, over the fastest solve of a level (points a second)
//   ScoreBurst    what k_burstLevels such solves pay: writes that arrive late or close together
//   ScoreCeiling  a first write: every level's first solve, and the replays of k_offlineDays
//                 days of k_playHoursPerDay hours at the fastest solve, so that a player who
//                 played offline for months and writes for the first time is not refused
#include "AssetFolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory::Content {

class ScoreLimitsWriter {
public:
    static constexpr const char* k_fileName = "ScoreLimits.json";
    // Dragging the answers of a level known by heart, with the victory screens skipped.
    static constexpr double k_fastestSolveSeconds = 3;
    static constexpr int k_burstLevels = 10;
    static constexpr int k_offlineDays = 180;
    static constexpr int k_playHoursPerDay = 4;

    // The JSON text of the figures for levels that pay these scores on their first solve (every
    // level of every translation) under that game configuration record.
    static std::string Figures(const std::vector<int>& levelScores,
                               std::string_view gameConfigJson);

    // Writes the figures of every level of the groups (each with its `levels`) into the folder.
    template <class Groups>
    static void Write(const AssetFolder& assets, const Groups& groups,
                      std::string_view gameConfigJson) {
        std::vector<int> scores;
        for (const auto& group : groups)
            for (const auto& level : group.levels)
                scores.push_back(level.LevelInfo.Score);
        assets.Write(k_fileName, Figures(scores, gameConfigJson));
    }
};

} // namespace Halvane::Quillory::Content
