/*
 * Replaces the machine's clock and network state with ones a test controls, on top of the desktop
 * device. The wall clock is the start time plus unscaled frame time plus the jumps made with
 * Advance.
 */
#include "Support/TestDevice.h"

#include "Engine/Core/Time.h"

#include <chrono>
#include <memory>

namespace TestSupport {

// The qualified call reads the machine's clock; the override would read m_start before it is set.
TestDevice::TestDevice() : m_start(DesktopDeviceInfo::LocalNow()) {
    SetNetworkReachable(true);
}

TestDevice& TestDevice::Install() {
    auto device = std::make_unique<TestDevice>();
    TestDevice& installed = *device;
    Engine::DeviceInfo::Install(std::move(device));
    return installed;
}

Engine::LocalDateTime TestDevice::LocalNow() const {
    const double seconds = Engine::Time::unscaledTime + m_offset;
    // Rounded to whole milliseconds: 0.1 s of frames after a jump of 30 s gives 30100 ms.
    return m_start + std::chrono::milliseconds(std::llround(seconds * 1000));
}

void TestDevice::SetNetworkReachable(bool reachable) {
    OverrideReachability(reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                   : Engine::NetworkReachability::NotReachable);
}

} // namespace TestSupport
