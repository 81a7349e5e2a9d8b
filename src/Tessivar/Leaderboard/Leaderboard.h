#pragma once
// An all-time leaderboard in the JSON-tree database: reads the top records by score, merges the
// local player into them (the local score and name win over the stored ones) and writes the
// player's record back. One read at a time: a request made while one is in flight is dropped
// and its callback never runs. Completions run on the main thread; a Leaderboard destroyed
// before its read answers calls nobody.
//
//   leaderboard_v2 / <board> / <device identifier>  →  the JSON text of a User
#include "Engine/Services/JsonTree/DatabaseReference.h"
#include "Tessivar/Leaderboard/UserIndex.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tessivar::Leaderboard {

class Leaderboard {
public:
    static constexpr const char* ROOT = "leaderboard_v2";
    static constexpr const char* SCORE = "score";

    // users: the merged list, highest score first; none when the read failed or its answer was
    // not a leaderboard (LastReadFailure() says which).
    using Callback =
        std::function<void(const UserIndex& player, const std::vector<UserIndex>* users)>;

    Leaderboard(Engine::DatabaseReference reference, std::string leaderboardName);
    Leaderboard(const Leaderboard&) = delete;
    Leaderboard& operator=(const Leaderboard&) = delete;

    // Reads the top `limit` records and answers the merged list; with logUserDataOnCompleted,
    // writes the player's record after a successful read. A player entry that is Same as the
    // last one asked for is answered at once from the last list.
    void LoadLeaderboard(UserIndex playerUser, Callback callback, int limit,
                         bool logUserDataOnCompleted);
    // Writes one record; a failure is only logged.
    void PostPlayerData(const UserIndex& playerUser);

    // Why the last answer came without a list. A board without records is no failure: its list
    // holds the player alone.
    enum class ReadFailure {
        None,
        Unreachable,     // the read failed or was cancelled
        NotALeaderboard, // the answer is not records by key (not JSON, wrong types, bad UTF-8)
    };
    ReadFailure LastReadFailure() const { return m_state->lastFailure; }

    bool IsLoading() const { return m_state->isLoading; }
    const std::vector<UserIndex>& CachedUsers() const { return m_state->cache_users; }

private:
    struct State {
        Engine::DatabaseReference reference;
        std::string leaderboardName;
        std::vector<UserIndex> cache_users;
        UserIndex playerUser;
        bool isLoading = false;
        ReadFailure lastFailure = ReadFailure::None;
    };

    static Engine::DatabaseReference Board(const State& state);
    static void Answer(const Callback& callback, const UserIndex& player,
                       const std::vector<UserIndex>* users);
    static void Completed(State& state, const Engine::AsyncOperation<Engine::DataSnapshot>& read,
                          const UserIndex& playerUser, const Callback& callback,
                          bool logUserDataOnCompleted);
    static void Post(const State& state, const UserIndex& playerUser);

    std::shared_ptr<State> m_state;
};

} // namespace Tessivar::Leaderboard
