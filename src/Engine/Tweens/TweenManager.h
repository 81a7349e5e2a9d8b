#pragma once
// The one owner of every running tween.
namespace Engine {

class TweenManager {
public:
    // The frame loop's tween phase, with this frame's game and real time.
    void Step(double gameDelta, double realDelta);
    void KillAll();
};

} // namespace Engine
