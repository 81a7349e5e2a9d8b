#pragma once
// Sweeps the requester's memory cache every 20 seconds of game time while it is active, the
// first time 20 seconds after it starts. One sits on an object of the game scene that stays
// active.
#include "Engine/Core/Component.h"

namespace Tessivar::ImageRequester {

class ImageGarbageRecycler : public Engine::Component {
public:
    static constexpr double k_intervalSeconds = 20;

protected:
    void Update() override;

private:
    double m_sinceSweep = 0;
};

} // namespace Tessivar::ImageRequester
