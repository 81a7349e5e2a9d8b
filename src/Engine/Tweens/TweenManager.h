#pragma once
// The one owner of every running top-level tween, stepped by the frame loop after the tasks
// and before LateUpdate.
//
// Callbacks may start and kill tweens (themselves included) while the manager steps: a tween
// started during a step waits for the next frame, and killed tweens are deleted only at the end
// of a frame's step, so nothing is ever deleted under a running callback.
#include "Engine/Tweens/Tween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes the tween in; it plays from the next tween phase on.
    Tween* Add(std::unique_ptr<Tween> tween);
    // Hands a top-level tween over (to a sequence); none when this manager does not run it.
    std::unique_ptr<Tween> Release(Tween* tween);

    // The frame loop's tween phase, with this frame's game and real seconds.
    void Step(double gameDelta, double realDelta);
    // Kills every running tween (their OnKill callbacks run).
    void KillAll();
    // Kills every top-level tween whose target is this one; the number killed.
    int KillTweensOf(const Referenceable& target, bool complete = false);
    // Top-level tweens still active.
    std::size_t ActiveCount() const;

private:
    void RemoveDead();

    std::vector<std::unique_ptr<Tween>> m_tweens;
    int m_stepping = 0;
    bool m_hasDead = false;
};

} // namespace Engine
