#pragma once
// The start-up sequence's gate for the operating system's app-tracking consent dialog. Only
// some phones have such a dialog; this build answers as the Android build does: nothing to ask,
// and a request completes at once.
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Tessivar::iOS14Tracking {

class AppTrackingForApple14 {
public:
    // Whether the start-up sequence should explain and then ask for consent.
    static bool ShouldRequestTracking();
    // A task for the caller to run on one of its objects; onCompleted runs on its first step.
    static Engine::Task RequestTracking(std::function<void()> onCompleted);
};

} // namespace Tessivar::iOS14Tracking
