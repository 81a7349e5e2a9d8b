/*
 * Works out the highest score a record may take from three figures, and loads those figures from a
 * JSON file.
 */
#include "ScoreLimits.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Quillory::Server {

double ScoreLimits::Highest(std::optional<double> previous, double secondsSincePrevious) const {
    // The ceiling binds a first score only. With burst 100 and rate 2, a previous 500 allows 660
    // after 30 seconds.
    if (!previous)
        return ceiling;
    return *previous + burst + rate * std::max(secondsSincePrevious, 0.0);
}

ScoreLimits ScoreLimits::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string() + " (the content build writes it)");
    // Broken JSON does not throw here; it yields no object, so the first figure asked for is
    // reported.
    nlohmann::json figures = nlohmann::json::parse(in, nullptr, false);
    auto figure = [&](const char* key) {
        auto found = figures.is_object() ? figures.find(key) : figures.end();
        if (found == figures.end() || !found->is_number() || found->get<double>() < 0)
            throw std::runtime_error(file.string() + " has no " + key);
        return found->get<double>();
    };
    return {figure("ScoreBurst"), figure("ScoreRate"), figure("ScoreCeiling")};
}

} // namespace Quillory::Server
