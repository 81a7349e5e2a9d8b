#pragma once
// The frame clocks. Game time is scaled by timeScale; real time is not. The frame loop writes
// these once per frame, so every reader in a frame sees the same values.

namespace Engine {

struct Time {
    static inline float deltaTime = 0;         // game seconds of this frame
    static inline float unscaledDeltaTime = 0; // real seconds of this frame
    static inline double time = 0;             // game seconds since start
    static inline double unscaledTime = 0;     // real seconds since start
    static inline float timeScale = 1;
    static inline long long frameCount = 0;
};

} // namespace Engine
