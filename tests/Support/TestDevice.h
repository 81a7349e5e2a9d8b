#pragma once
// The desktop device with what tests must steer: a wall clock that runs with the frame loop's
// real time (plus jumps for time spent outside the app), a chosen screen density, and a network
// that is reachable until a test drops it, whatever the machine's own network does.
#include "Engine/Services/Desktop/DesktopDeviceInfo.h"

namespace TestSupport {

class TestDevice : public Engine::DesktopDeviceInfo {
public:
    TestDevice();
    // Installs a new one as the device information service.
    static TestDevice& Install();

    Engine::LocalDateTime LocalNow() const override;
    float Dpi() const override { return dpi; }
    void SetNetworkReachable(bool reachable);
    // Time passes without frames, as while the app is in the background.
    void Advance(double seconds) { m_offset += seconds; }

    float dpi = 160;

private:
    Engine::LocalDateTime m_start;
    double m_offset = 0;
};

} // namespace TestSupport
