/*
 * Each load passes through three steps: LoadLeaderboard answers from the kept list or starts a
 * query, Completed turns the reply into a ranked list with the local player in it, and Answer
 * hands that to the caller. Post writes a record, either after a successful load or on request.
 * Everything a pending read needs later sits in the shared State, which its continuation holds
 * only weakly, so a read never prolongs the leaderboard's life.
 */
#include "Tessivar/Leaderboard/Leaderboard.h"

#include "Engine/Core/Log.h"
#include "Tessivar/Utils/TaskLogExceptionIfFaulted.h"

#include <algorithm>
#include <map>

namespace Tessivar::Leaderboard {

namespace {

// Stable, so equal scores keep the order they came in: by key for records from the map, and last
// among its equals for a player appended afterwards.
void SortByScore(std::vector<UserIndex>& users) {
    std::ranges::stable_sort(users, [](const UserIndex& a, const UserIndex& b) {
        return a.value.score > b.value.score;
    });
}

} // namespace

Leaderboard::Leaderboard(Engine::DatabaseReference reference, std::string leaderboardName)
    : m_state(std::make_shared<State>()) {
    m_state->reference = std::move(reference);
    m_state->leaderboardName = std::move(leaderboardName);
    const Engine::DatabaseReference board = Board(*m_state);
    if (board.Path())
        Engine::JsonTreeDatabase::Instance().DeclareIndex(*board.Path(), SCORE);
}

Engine::DatabaseReference Leaderboard::Board(const State& state) {
    return state.reference.Child(ROOT).Child(state.leaderboardName);
}

void Leaderboard::Answer(const Callback& callback, const UserIndex& player,
                         const std::vector<UserIndex>* users) {
    if (!callback)
        return;
    try {
        callback(player, users);
    } catch (const std::exception& error) {
        // The exception ends here, so a throwing callback does not stop Completed from going on to
        // Post.
        Engine::Log::Exception(error);
    }
}

void Leaderboard::LoadLeaderboard(UserIndex playerUser, Callback callback, int limit,
                                  bool logUserDataOnCompleted) {
    State& state = *m_state;
    if (state.isLoading)
        return;
    // This path neither reads nor writes, even when logUserDataOnCompleted is set.
    if (playerUser.Same(state.playerUser)) {
        Answer(callback, playerUser, &state.cache_users);
        return;
    }
    state.playerUser = playerUser;
    state.isLoading = true;
    // The query sorts by ascending score, so the last entries are the highest ones.
    auto read = Board(state).OrderByChild(SCORE).LimitToLast(limit).GetValueAsync();
    read.ContinueWith([alive = std::weak_ptr<State>(m_state), playerUser = std::move(playerUser),
                       callback = std::move(callback), logUserDataOnCompleted](const auto& done) {
        // The locked pointer keeps State alive through Completed, even if the callback destroys
        // the Leaderboard.
        auto state = alive.lock();
        if (!state)
            return;
        // Cleared before the callback runs, so that the callback may start another load.
        state->isLoading = false;
        Completed(*state, done, playerUser, callback, logUserDataOnCompleted);
    });
}

void Leaderboard::Completed(State& state, const Engine::AsyncOperation<Engine::DataSnapshot>& read,
                            const UserIndex& playerUser, const Callback& callback,
                            bool logUserDataOnCompleted) {
    if (!read.IsSucceeded()) {
        if (read.IsFaulted())
            Engine::Log::Exception(read.Error());
        state.lastFailure = ReadFailure::Unreachable;
        Answer(callback, playerUser, nullptr);
        return;
    }
    const Engine::DataSnapshot& snapshot = read.Result();
    std::vector<UserIndex> users;
    if (snapshot.Exists()) {
        std::map<std::string, User> records;
        if (!Utils::JsonExtensions::TryParseJson(snapshot.GetRawJsonValue(), records)) {
            Engine::Log::Warning("leaderboard: the answer is not a leaderboard");
            state.lastFailure = ReadFailure::NotALeaderboard;
            Answer(callback, playerUser, nullptr);
            return;
        }
        if (auto found = records.find(playerUser.key); found != records.end())
            found->second = playerUser.value;
        for (auto& [key, user] : records)
            users.push_back({key, std::move(user)});
        SortByScore(users);
    }
    // The player is missing when the board is empty or the score is below the top. With limit 3,
    // stored scores 90, 80 and 70 and a player at 40, the list gets four entries.
    if (std::ranges::none_of(users, [&](const UserIndex& u) { return u.key == playerUser.key; })) {
        users.push_back(playerUser);
        SortByScore(users);
    }
    state.lastFailure = ReadFailure::None;
    state.cache_users = std::move(users);
    Answer(callback, playerUser, &state.cache_users);
    if (logUserDataOnCompleted)
        Post(state, playerUser);
}

void Leaderboard::PostPlayerData(const UserIndex& playerUser) {
    Post(*m_state, playerUser);
}

void Leaderboard::Post(const State& state, const UserIndex& playerUser) {
    std::string json;
    if (!Utils::JsonExtensions::TryToJson(playerUser.value, json))
        return;
    auto write = Board(state).Child(playerUser.key).SetRawJsonValueAsync(std::move(json));
    Utils::TaskLogExceptionIfFaulted::LogExceptionIfFaulted(write);
}

} // namespace Tessivar::Leaderboard
