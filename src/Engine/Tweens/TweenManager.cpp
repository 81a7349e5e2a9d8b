#include "Engine/Tweens/TweenManager.h"

#include "Engine/Core/OwnerScope.h"

#include <algorithm>

namespace Engine {

TweenManager::~TweenManager() = default;

Tween* TweenManager::Add(std::unique_ptr<Tween> tween) {
    // A tween started by a component's code dies with its object unless told otherwise.
    if (!tween->m_hasLink)
        if (Object* owner = OwnerScope::Current())
            tween->SetLink(owner);
    tween->m_slot = m_tweens.size();
    m_tweens.push_back(std::move(tween));
    return m_tweens.back().get();
}

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
    std::size_t slot = tween->m_slot;
    if (tween->IsNested() || slot >= m_tweens.size() || m_tweens[slot].get() != tween)
        return nullptr;
    m_hasDead = true; // the empty slot goes with the dead
    return std::move(m_tweens[slot]);
}

void TweenManager::Step(double gameDelta, double realDelta) {
    ++m_stepping;
    // Tweens added by callbacks sit past this count and wait for the next frame.
    std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = m_tweens[i].get();
        if (!tween || tween->m_killed) {
            m_hasDead = true;
            continue;
        }
        // Its callbacks run for the object it belongs to.
        OwnerScope owner(tween->LinkedObject());
        tween->Guarded([&] {
            if (!tween->TargetAlive()) {
                tween->Die();
                return;
            }
            tween->Advance(tween->m_unscaled ? realDelta : gameDelta);
            if (tween->m_completed)
                tween->Stop();
        });
        m_hasDead = m_hasDead || tween->m_killed;
    }
    --m_stepping;
    RemoveDead();
}

void TweenManager::KillAll() {
    std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Tween* tween = m_tweens[i].get())
            tween->Kill();
    m_hasDead = true;
}

int TweenManager::KillTweensOf(const Referenceable& target, bool complete) {
    int killed = 0;
    std::size_t count = m_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = m_tweens[i].get();
        if (tween && tween->m_target == &target && tween->IsActive()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    m_hasDead = m_hasDead || killed > 0;
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    return std::count_if(m_tweens.begin(), m_tweens.end(),
                         [](const auto& tween) { return tween && tween->IsActive(); });
}

void TweenManager::RemoveDead() {
    // Deleting a tween destroys its callbacks, which may own anything: only at the end of the
    // frame loop's step, when no callback of any tween runs.
    if (m_stepping > 0 || !m_hasDead)
        return;
    m_hasDead = false;
    std::vector<std::unique_ptr<Tween>> dead;
    std::size_t kept = 0;
    for (auto& tween : m_tweens) {
        if (tween && !tween->m_killed) {
            tween->m_slot = kept;
            m_tweens[kept++] = std::move(tween);
        } else if (tween) {
            dead.push_back(std::move(tween));
        }
    }
    m_tweens.resize(kept);
    // Destructors of the callbacks may start or kill tweens: the list is whole again by now.
    ++m_stepping;
    dead.clear();
    --m_stepping;
    RemoveDead();
}

} // namespace Engine
